/*
 * Decides what a cannonball does when it touches something. A contact goes to the ship or the
 * scenery branch, and the outcome tells OnTriggerEnter whether to despawn the ball. For a ship,
 * the shooter's client first shows its own estimate of the damage, then every client shows the
 * effects, and finally the hit is reported to the rules. The list of ships whose sails were struck
 * lasts for the whole flight and keeps one ball from scoring twice on them.
 */
#include <algorithm>

#include "base/Enum.h"
#include "base/Format.h"
#include "battle/BattleMessages.h"
#include "battle/BattleServices.h"
#include "battle/Match.h"
#include "battle/Player.h"
#include "battle/client/ActionController.h"
#include "battle/client/BattleController.h"
#include "battle/ships/Ball.h"
#include "battle/ships/Ship.h"
#include "battle/ships/ShipCollider.h"
#include "battle/ships/ShipSounds.h"
#include "battle/statistics/PlayerAccuracy.h"
#include "battle_rules/server/entities/ServerWorld.h"
#include "core/CoreServices.h"
#include "core/Layers.h"
#include "core/events/Messages.h"
#include "platform/physics/Collider.h"
#include "presentation/PresentationServices.h"
#include "presentation/sound/AudioEffectsViewData.h"
#include "presentation/views/EffectsViewData.h"
#include "presentation/views/ViewData.h"

namespace Quorvane {
namespace {

constexpr float SailDamageLift = 4;  // Keeps the two numbers of one hit apart.

void ShowDamage(Ship& target, PartType part, CannonballType ammo, int damage, Vec3 position) {
    // Ammunition that does nothing to a part shows no zero and adds nothing to the match's total.
    if (damage <= 0) return;
    BattleServices::Match().AddShipDamage(ammo, damage);
    Messenger::Common().RaiseEvent(
        ShowHitDamage{.damage = damage, .hitPosition = position, .hitPart = part, .target = target});
}

}  // namespace

void Ball::OnTriggerEnter(const TriggerContact& contact) {
    // A ball that is waiting for its shot can still touch things; such contacts must not count.
    if (!_fired) return;
    const Node& other = contact.other.GetNode();
    const auto* shipPart = other.Get<ShipCollider>();
    // The component decides before the layer does: anything carrying a ShipCollider is treated as
    // a ship, whatever its layer.
    const Outcome outcome =
        shipPart ? HitShip(*shipPart, contact.position) : HitScenery(other.Layer(), contact.position);
    if (outcome == Outcome::FliesOn) return;
    GetNode().SetPosition(contact.position);  // The trail ends here, however far the frame had carried the ball.
    Despawn();
}

Ball::Outcome Ball::HitScenery(int layer, Vec3 position) {
    ViewData& viewData = PresentationServices::ViewData();
    switch (layer) {
        case Layers::Water:
            viewData.Effects().SpawnSplash(position, IsTypeNormal() || IsTypeBomb());
            viewData.SoundEffects().SpawnHitWater(position, _type);
            return Outcome::Spent;
        case Layers::Ground:
            viewData.Effects().SpawnHitGround(position);
            viewData.SoundEffects().SpawnHitGround(position, _type);
            return Outcome::Spent;
        // The edge of an island shows dust but does not stop the ball, which can still reach the
        // ground or a ship behind it.
        case Layers::IslandPerimeter: viewData.Effects().SpawnHitGround(position); return Outcome::FliesOn;
        case Layers::IgnoreRaycast: return Outcome::FliesOn;
        // A layer not listed here stops the ball without any effect or sound.
        default: return Outcome::Spent;
    }
}

// The order of the checks matters. The shooter's ship must be known before it is compared, and its
// own colliders are passed over before any test that could spend the ball, or a shot could end at
// its own muzzle. A dead ship still stops the ball, but takes no hit.
Ball::Outcome Ball::HitShip(const ShipCollider& collider, Vec3 position) {
    const auto broken = [](std::string_view what) {
        Log::Error("{} == null", what);
        return Outcome::Spent;
    };
    Ship* target = collider.Ship();
    if (!_ship) return Outcome::Spent;
    if (!target) return broken("sc.Ship");
    if (_ship == target) return Outcome::FliesOn;
    if (!target->Player()) return broken("sc.Ship.Player");
    if (!_ship->Player()) return broken("Ship.player");
    if (target->Dead()) return Outcome::Spent;

    const PartType part = collider.PartType();
    if (part == PartType::Sail) {
        // Counts a ship's sails once per ball, however many sail colliders it passes. The hull is
        // not in this list, so one ball can hit the sails and then the hull of the same ship.
        if (std::ranges::count(_shipSailsHits, Ref<Ship>(target)) > 0) return Outcome::FliesOn;
        _shipSailsHits.emplace_back(target);
    }
    // Accuracy and the damage estimate cover enemies only. The effects and the report below do not
    // look at the team, so a hit on a friend is still sent to the rules.
    if (IsSelf() && target->Player()->Team() != _ship->Player()->Team()) {
        BattleServices::Match().PlayerAccuracy().AddHit();
        SpawnDamage(position, part, _type, *target);
    }
    ShowHit(*target, part, position);
    if (IsSelf() || _ship->Player()->IsBot()) ReportHit(*target, part, position);
    // Sails let the ball through, so a ship behind them can be hit as well.
    return part == PartType::Hull ? Outcome::Spent : Outcome::FliesOn;
}

void Ball::ShowHit(Ship& target, PartType part, Vec3 position) {
    ViewData& viewData = PresentationServices::ViewData();
    // Points back along the flight, towards where the ball came from.
    const Vec3 lookDir = -GetNode().Forward();
    if (part == PartType::Sail) {
        viewData.Effects().SpawnHitSails(position, lookDir, IsTypeBomb());
        viewData.SoundEffects().SpawnHitSails(position, lookDir, ShipSounds::SideOf(target.Player()), _type);
    } else if (part == PartType::Hull) {
        viewData.Effects().SpawnHitHulls(position, lookDir, IsTypeBomb());
        viewData.SoundEffects().SpawnHitHull(position, lookDir, ShipSounds::SideOf(target.Player()), _type);
    } else {
        // Thrown before ReportHit is reached, so a part that is neither sail nor hull is never
        // reported.
        throw std::invalid_argument(Format("Unsupported Part Type \"{0}\"", EnumName(part)));
    }
}

void Ball::ReportHit(const Ship& target, PartType part, Vec3 position) {
    // Measured from the muzzle to the contact, not along the arc: a contact 49.9 m away is sent as
    // 49.
    const auto distance = static_cast<int16_t>(_flight.DistanceTo(position));
    if (CoreServices::BattleLog()) {
        Log::Info("Sending Hit \"{}\" \"{}\" {} {} {}", _ship->PlayerName(), target.PlayerName(), EnumName(part),
                  distance, EnumName(_type));
    }
    // An exception from the rules stops here, so the contact still finishes and a ball that hit a
    // hull still despawns.
    try {
        BattleServices::Match().Battle().Actions().Hit(_ship->PlayerId(), target.PlayerId(), part, distance, _type);
    } catch (const std::exception& error) {
        Log::Warning("A hit could not be reported: {}", error.what());
    }
}

// One hit can give two numbers, one for sails and one for the hull, each by the ammunition's own
// percentage. Needs a ship with a player, which HitShip has checked.
void Ball::SpawnDamage(Vec3 position, PartType part, CannonballType ammo, Ship& target) {
    const auto* cannonball = BattleServices::Match().Battle().Actions().World().FindCannonball(ammo);
    // Ammunition unknown to the rules' world has no percentages, so no estimate is shown.
    if (!cannonball) return;
    const Moravel::Plugin::PlayerEntity& shooter = *_ship->Player()->PlayerEntity();
    const double ratio = cannonball->GetDistanceRatio(*shooter.Ship, _flight.DistanceTo(position));
    // Only shown: the score follows the rules' totals.
    const auto damageOf = [&](double percentage) { return shooter.DamageOf(ammo, ratio * percentage / 100); };
    ShowDamage(target, PartType::Sail, ammo, damageOf(cannonball->DamagePercentage.Sail),
               position + _ship->GetNode().Up() * SailDamageLift);
    ShowDamage(target, PartType::Hull, ammo, damageOf(cannonball->DamagePercentage.Hull), position);
}

}  // namespace Quorvane
