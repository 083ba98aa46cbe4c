/*
 * Turns the local side's battle actions into operations and events for the referee, and plays some
 * of them out in the mirror world. Shots, and online consumables, must be accepted by the mirror
 * before they are sent. Hits and collisions go the other way round: they are reported first, and
 * online they are then applied to the mirror if its own checks pass.
 */
#include "battle/client/ActionController.h"

#include "battle/BattleServices.h"
#include "battle/P2PNet.h"
#include "battle/client/EventDispatcher.h"
#include "battle/ships/DamageHelper.h"
#include "battle_rules/contracts/Saturate.h"
#include "battle_rules/server/entities/ServerWorld.h"
#include "core/CoreServices.h"
#include "services/analytics/Analytics.h"

namespace Client::Battle {

using namespace Contracts;
using Moravel::Plugin::PlayerEntity;
using Quorvane::BattleServices;
using Quorvane::CoreServices;

namespace {

bool IsOnline() {
    return !BattleServices::Net().IsOffline();
}

// Writes a sail line and a hull line for the same hit, as the part struck is not passed in. With
// Damage 120.7, a distance ratio of 0.5 and 50 percent, full damage is floor(120.7) = 120, the
// ratio is 0.5 * 50 / 100 = 0.25 and the logged damage is 30.
void LogHit(const PlayerEntity& shooter, const Cannonball& ball, std::int16_t distance) {
    const double fullDamage = std::floor(shooter.Ship->GunsFor(ball.Type).Damage);
    const auto log = [&](std::string_view part, double percentage) {
        const double ratio = ball.GetDistanceRatio(*shooter.Ship, distance) * percentage / 100;
        Log::Info("Hit {} damage={}  by {}, full damage={}, ratio={}", part, std::floor(fullDamage * ratio),
                  EnumName(ball.Type), fullDamage, ratio);
    };
    log("<color=blue>sails</color>", ball.DamagePercentage.Sail);
    log("<color=red>hulls</color>", ball.DamagePercentage.Hull);
}

}  // namespace

void ActionController::Entered(int playerId, const std::string& battleToken) {
    try {
        _events.SendOperation(playerId, EnteredOperation{.BattleToken = battleToken});
    } catch (const std::exception& error) {
        Quorvane::SendDiagnostic("ENTERED EXCEPTION", {{"message", error.what()}, {"stackTrace", error.what()}});
    }
}

void ActionController::ChosenShip(int playerId, int chosenShipId) {
    // Ship ids travel as one byte, so only 0 to 255 arrive unchanged.
    _events.SendOperation(playerId, ChosenOperation{.ChosenShipId = static_cast<std::uint8_t>(chosenShipId)});
}

void ActionController::Ready(int playerId) {
    _events.SendOperation(playerId, ReadyOperation{});
}

bool ActionController::Consume(int playerId, ConsumeType consume) {
    // Offline the referee spends from the same record of consumables as this client, so applying
    // the use here as well would take it twice. Online the player must be known to the mirror and
    // have hull health left.
    if (IsOnline()) {
        const auto player = _world.GetPlayer(playerId);
        if (!player || player->GetHullHealth(_world.Now()) <= 0 || !player->ApplyConsume(_world, consume)) return false;
    }
    _events.Consume(playerId, consume);
    return true;
}

bool ActionController::Shoot(int playerId, Enums::Broadside broadside, CannonballType ammo) {
    const auto player = _world.GetPlayer(playerId);
    const Cannonball* ball = _world.FindCannonball(ammo);
    if (!player || !player->IsAlive || !ball) return false;
    const int now = _world.Now();
    // The mirror gets the firing time and the time at which the ball expires. The sum saturates,
    // so a long flight near the clock's upper limit cannot wrap round into the past. A refusal
    // ends the call before anything is sent.
    if (!player->Shoot(broadside, ammo, now, SaturatingAdd(now, ball->GetTtl(*player->Ship)))) return false;
    _events.Shoot(playerId, broadside, ammo);
    return true;
}

void ActionController::Hit(int playerId, int targetPlayerId, PartType part, std::int16_t distance,
                           CannonballType ammo) {
    // Offline the referee's rules have already run when this returns, so the mirror step below is
    // left out.
    _events.Hit(playerId, targetPlayerId, part, distance, ammo);
    if (!IsOnline()) return;

    const auto shooter = _world.GetPlayer(playerId);
    if (!shooter || !shooter->CanHit(ammo, _world.Now())) return;
    const auto target = _world.GetPlayer(targetPlayerId);
    const Cannonball* ball = _world.FindCannonball(ammo);
    // A hit on a dead ship or a teammate leaves the mirror as it is, though it has been reported.
    if (!target || !target->IsAlive || target->Team == shooter->Team || !ball) return;

    if (CoreServices::BattleLog()) LogHit(*shooter, *ball, distance);
    // The score waits for the rules' totals: they may refuse this report.
    shooter->StrikeUncredited(*target, *ball, distance, _world.Now());
}

void ActionController::HullHit(int attackerId, HullPartType attackerHullPart, float speed, int targetPlayerId,
                               HullPartType targetHullPart) {
    _events.CollisionHit(attackerId, attackerHullPart, speed, targetPlayerId, targetHullPart);
    if (!IsOnline()) return;

    const auto attacker = _world.GetPlayer(attackerId);
    const auto target = _world.GetPlayer(targetPlayerId);
    if (!attacker || !target || attacker->Team == target->Team) return;

    using namespace Quorvane::DamageHelper;
    // Each ship's damage depends on the other ship's category and rank, on the part of its own
    // hull that was struck and on the one speed given. The attacker takes the received figure and
    // the target the applied one, so the two must not be swapped.
    const int received = GetReceivedDamage(attackerHullPart, speed, target->Ship->Category, target->Ship->Rank);
    const int applied = GetAppliedDamage(attacker->Ship->Category, attacker->Ship->Rank, speed, targetHullPart);
    if (CoreServices::BattleLog()) {
        const auto& factors = _world.Collision.Broadside;
        Log::Info(
            "Collision TARGET DAMAGE. Target = {}. Calc speed={},  target hullpart multiplier={}, "
            "attacker category={}, attacker rank={} = {}",
            targetPlayerId, speed, factors.At(targetHullPart), static_cast<int>(attacker->Ship->Category) + 1,
            attacker->Ship->Rank, applied);
        Log::Info(
            "Collision ATTACKER DAMAGE. Attacker = {}Calc attacker damage speed={},  attacker hullpart multiplier={}, "
            "target category={}, target rank={} = {}",
            attackerId, speed, factors.At(attackerHullPart), static_cast<int>(target->Ship->Category) + 1,
            target->Ship->Rank, received);
    }
    attacker->TakeHullDamage({_world.Now(), received});
    target->TakeHullDamage({_world.Now(), applied});
}

}  // namespace Client::Battle
