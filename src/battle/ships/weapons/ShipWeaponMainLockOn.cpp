/*
 * Runs one routine for each targeted ship, counting its lock time down while the view is clear and
 * arming the sector when the time is up. `_targets` ties a ship to its side and routine: starting
 * adds the entry and stopping removes it. The `isBack` flag on the target turns the countdown
 * round, and `ShipInTarget` events carry the progress to listeners.
 */
#include "battle/ships/Ship.h"
#include "battle/ships/weapons/ShipWeaponMain.h"
#include "battle/ships/weapons/WeaponSector.h"
#include "core/CoreServices.h"
#include "core/Layers.h"
#include "core/events/EventsManager.h"
#include "platform/physics/PhysicsWorld.h"

namespace Quorvane {
namespace {

constexpr float SightRange = 999;
constexpr float LockedWithin = 0.01f;  // Seconds.

float LockTime(ShipCategory category) {
    if (category == ShipCategory::Light) return 1.5f;
    return category == ShipCategory::Medium ? 3 : 6;
}

void AnnounceLock(Ref<Ship> target, float progress, bool isOver, float remaining) {
    CoreServices::EventsManager().Raise(EventLogic::ShipInTarget, target, progress, isOver, remaining);
}

}  // namespace

void ShipWeaponMain::StartTargeting(Quorvane::Ship& target, Side side) {
    target.isBack = false;
    // A repeated call for the same side keeps the running countdown, and the cleared flag lets it
    // go down again. Another side drops the old lock and starts from the full time.
    if (const auto held = _targets.find(&target); held != _targets.end()) {
        if (held->second.side == side) return;
        StopTargeting(target, held->second.side);
        AnnounceLock(target, 0, true, 0);
    }
    _targets[&target] = {StartRoutine(Targeting(LockTime(_ship->Category()), target, side)), side};
}

Routine ShipWeaponMain::Targeting(float lockTime, Ref<Quorvane::Ship> target, Side side) {
    for (float remaining = lockTime;;) {
        // Waiting first lets `StartTargeting` store the entry before the body looks for it.
        co_await Wait::NextFrame();
        if (target->Dead()) break;
        if (IsViewBlocked(*target)) target->isBack = true;

        const float progress = 1 - remaining / lockTime;
        // The flag stays set once the view was blocked, until `StartTargeting` clears it. With a
        // lock time of 3 and 2 left, the lock is lost after a little more than 1 second of
        // counting up.
        remaining = target->isBack ? remaining + DeltaTime() : std::max(remaining - DeltaTime(), 0.f);
        AnnounceLock(target, progress, false, remaining);
        if (remaining > lockTime) {
            AnnounceLock(target, progress, true, remaining);
            break;
        }
        Quorvane::WeaponSector& sector = *_sectors.at(side);
        // A finished countdown rests at zero here until the whole sector is ready. The loop also
        // goes on after firing, so a lock that holds fires again after the reload.
        if (target->isBack || remaining >= LockedWithin || firingBlocked || !sector.IsTotallyReady()) continue;
        if (!_targets.contains(target.Get())) break;
        TargetCompleted(*target, side, sector);
    }
    StopTargeting(*target, side);
}

bool ShipWeaponMain::IsViewBlocked(const Quorvane::Ship& target) const {
    const Vec3 origin = GetNode().Position();
    const auto hit = GetEngine().Get<PhysicsWorld>().Raycast(origin, target.GetNode().Position() - origin, SightRange,
                                                             LayerBit(Layers::Hull) | LayerBit(Layers::Ground));
    // No hit counts as a clear view, so nothing farther off than `SightRange` can block it.
    return hit && hit->node != &target.GetNode();
}

void ShipWeaponMain::TargetCompleted(const Quorvane::Ship& target, Side side, Quorvane::WeaponSector& sector) {
    SetShootingParameters(GetPredictedPosition(target), &sector);
    SetTargeting(1, side);
}

void ShipWeaponMain::StopTargeting(Quorvane::Ship& target, Side side) {
    if (const auto held = _targets.find(&target); held != _targets.end()) held->second.crt.Stop();
    SafeRemove(target);
    // `MaxSide` clears all sides at once; `SetTargeting` then ignores it, as it is no valid index.
    if (side == Side::MaxSide) _isTargeting.fill(0);
    SetTargeting(0, side);
}

void ShipWeaponMain::SafeRemove(Quorvane::Ship& target) {
    _targets.erase(&target);
    AnnounceLock(target, 0, true, 0);
}

// Only turns the countdown round. The routine ends the lock itself once the remaining time exceeds
// the lock time.
void ShipWeaponMain::TimerStopTargeting(Quorvane::Ship& ship) {
    ship.isBack = true;
}

float ShipWeaponMain::GetCurrentAccuracy(Side side) const {
    return side < Side::MaxSide ? _isTargeting[static_cast<size_t>(side)] : 0;
}

void ShipWeaponMain::SetTargeting(float value, Side side) {
    if (side < Side::MaxSide) _isTargeting[static_cast<size_t>(side)] = value;
}

void ShipWeaponMain::PlayerResurrected() {
    CoreServices::EventsManager().UnSubscribe(EventLogic::PlayerResurrected, this, &ShipWeaponMain::PlayerResurrected);
}

}  // namespace Quorvane
