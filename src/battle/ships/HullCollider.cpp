/*
 * Turns a contact between two hulls into a ramming report to the rules. Each hull handles the
 * collision from its own side, and the comparison of speeds decides whether it reports as the
 * attacker. Setup must have measured the capsule before a contact can be assigned to bow, stern or
 * side. The last player struck and the time are remembered, so that hulls grinding together do not
 * report at every touch.
 */
#include "battle/ships/HullCollider.h"

#include "base/Enum.h"
#include "battle/BattleServices.h"
#include "battle/Match.h"
#include "battle/Player.h"
#include "battle/client/ActionController.h"
#include "battle/client/BattleController.h"
#include "battle/ships/Ship.h"
#include "core/CoreServices.h"
#include "platform/physics/Collider.h"

namespace Quorvane {

void HullCollider::OnCreate() {
    _capsule = GetNode().Get<CapsuleCollider>();
}

// The borders lie where the capsule's straight middle meets its round ends. Height 20, radius 3
// and a centre at z 1 give a half of 7, so the borders are 8 and -6.
void HullCollider::Setup() {
    if (!_capsule) return;
    const float halfMiddle = _capsule->height / 2 - _capsule->radius;
    _frontBorder = _capsule->center.z + halfMiddle;
    _backBorder = _capsule->center.z - halfMiddle;
}

HullPartType HullCollider::GetHitPart(Vec3 point) const {
    // In the hull's own space, so the ship's heading and position do not matter.
    const float along = GetNode().InverseTransformPoint(point).z;
    if (along > _frontBorder) return HullPartType::Front;
    // A point exactly on a border belongs to the middle, and the middle is Left on either side of
    // the ship.
    return along < _backBorder ? HullPartType::Back : HullPartType::Left;
}

void HullCollider::OnCollisionEnter(const Collision& collision) {
    // A bot's ramming is handled by the master client alone, so it is not reported once per
    // client.
    if (!_ship || !_ship->Player() || _ship->Dead() || (_ship->Player()->IsBot() && _ship->NotMaster())) return;
    const auto* other = collision.other->Get<HullCollider>();
    // CanDamage comes before AreWeAttacker and records the contact as it passes, so the pause also
    // starts when this hull turns out to be the slower one.
    if (!other || !CanDamage(*other) || !AreWeAttacker(*other)) return;

    const Quorvane::Ship& target = *other->_ship;
    const HullPartType attackerPart = GetHitPart(collision.points.front());
    const HullPartType targetPart = other->GetHitPart(collision.points.front());
    BattleServices::Match().Battle().Actions().HullHit(_ship->PlayerId(), attackerPart, _ship->Speed(),
                                                       target.PlayerId(), targetPart);
    if (CoreServices::BattleLog()) {
        Log::Info("<color=yellow>COLLISION</color>: Attacker: {}-{} hit part= {}.\n Target:{}-{} hit part={}.",
                  _ship->PlayerName(), _ship->PlayerId(), EnumName(attackerPart), target.PlayerName(),
                  target.PlayerId(), EnumName(targetPart));
    }
}

// Not a plain query: a true result starts the pause for that player, so call it once per contact.
bool HullCollider::CanDamage(const HullCollider& other) {
    const Quorvane::Ship* target = other.Ship();
    if (!target || !target->Player() || target->Dead() || !_ship->IsEnemy(*target)) return false;
    // Real time, so the pause does not stretch or shrink with game time.
    const double sinceLast = GetEngine().Time().realNow - _lastCollisionTime;
    // Only the latest player is remembered. Touching A, then B, then A again counts A anew, even
    // within the pause.
    if (_lastCollisionPlayerId == target->PlayerId() && sinceLast < MinTimeBetweenCollisions) return false;
    SetLastCollision(other);
    return true;
}

bool HullCollider::AreWeAttacker(const HullCollider& other) const {
    // At equal speeds both hulls pass this test.
    return _ship->Speed() >= other._ship->Speed();
}

void HullCollider::SetLastCollision(const HullCollider& other) {
    _lastCollisionPlayerId = other._ship->PlayerId();
    _lastCollisionTime = GetEngine().Time().realNow;
}

}  // namespace Quorvane
