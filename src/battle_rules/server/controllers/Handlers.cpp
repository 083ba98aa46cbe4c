/*
 * Applies decoded messages to the battle. Shots, hits and consumables go straight on to
 * ServerActions, while ramming and the choice of a new ship are worked out here. A collision
 * passes through checks, damage, credit and then events, in that order; a choice boards the ship,
 * settles the spawns and then announces it. The handlers keep nothing between calls: the ships,
 * the actors and the room hold the state.
 */
#include "battle_rules/server/controllers/Handlers.h"

#include "battle_rules/contracts/Saturate.h"

namespace Moravel::Plugin {
namespace {

/// What a hull takes from `other`. Worked out in floating point, so that no reported speed can wrap it.
int RammingDamage(int partFactor, float speed, const ShipEntity& other) {
    // The added 1 lets a ship of category 0 still weigh something. With factor 2, speed 3.9,
    // category 1 and rank 4, the speed is cut to 3, the weight is 8 and the damage 48.
    const double weight = (static_cast<double>(other.Category) + 1) * other.Rank;
    return Saturate(partFactor * std::trunc(double{speed}) * weight);
}

// Changes the counts only; the caller must send them with SendStats afterwards.
void Credit(PlayerEntity& player, int damage, bool kill) {
    player.UpdateStatistics(damage);
    if (kill) ++player.Statistics->Kills;
}

}  // namespace

void ShootEventHandler::Apply(ServerActions& actions, std::uint8_t sender, const ShootEvent& event) const {
    actions.Shoot(sender, event.Broadside, event.AmmoType);
}

void HitEventHandler::Apply(ServerActions& actions, std::uint8_t sender, const HitEvent& event) const {
    actions.Hit(sender, event.TargetPlayerId, event.Part, event.ShotDistance, event.AmmoType);
}

void ConsumeEventHandler::Apply(ServerActions& actions, std::uint8_t sender, const ConsumeEvent& event) const {
    actions.Consume(sender, event.ConsumeType);
}

// For a collision, `sender` is the client itself and never a bot's number, so a bot's ship has to
// be matched through the master client.
bool CollisionEventHandler::MayReport(std::uint8_t sender, const PlayerEntity& ship, int shipId) const {
    return ship.IsBot ? _room.IsMasterClient(sender) : sender == shipId;
}

void CollisionEventHandler::Apply(ServerActions& actions, std::uint8_t sender, const CollisionEvent& event) const {
    const ServerWorld& world = actions.ServerWorld;
    const auto attacker = world.RequirePlayer(event.AttackerId);
    const auto target = world.RequirePlayer(event.TargetId);
    const bool mayReport = MayReport(sender, *attacker, event.AttackerId) || MayReport(sender, *target, event.TargetId);
    // Drops a ship that rams itself and a speed that is negative, infinite or not a number, before
    // it can reach the damage.
    const bool possible = attacker != target && std::isfinite(event.AttackerSpeed) && event.AttackerSpeed >= 0;
    if (!mayReport || !possible || !attacker->IsAlive || !target->IsAlive) return;
    // Read once, so that both hulls are measured and damaged at the same moment.
    const int now = world.Now();

    // With a top speed of 10, a reported 35 counts as 20. A negative top speed counts as 0, so the
    // speed never goes below zero.
    const float speed = static_cast<float>(
        std::min(double{event.AttackerSpeed}, SpeedHeadroom * std::max(0.0, attacker->Ship->Sail.MaxSpeed)));
    // What a ship takes beyond the hull she has left sinks her all the same, and is nobody's to be credited with.
    const int toAttacker =
        std::min(RammingDamage(GetDamage(world.Collision, event.AttackerHullPart), speed, *target->Ship),
                 std::max(0, attacker->GetHullHealth(now)));
    // A blow of 500 on a hull with 120 left becomes 120, both as damage and as credit.
    const int toTarget =
        std::min(RammingDamage(GetDamage(world.Collision, event.TargetHullPart), speed, *attacker->Ship),
                 std::max(0, target->GetHullHealth(now)));
    // Both amounts are fixed before either hull is touched, so the order of these two lines gives
    // neither ship an edge, and both can sink in one collision.
    const bool attackerSank = !attacker->TakeHullDamage({now, toAttacker});
    const bool targetSank = !target->TakeHullDamage({now, toTarget});

    // The rules may store results and finish the room from inside Destroy, so credit both ships first.
    Credit(*attacker, toTarget, targetSank);
    // Credit goes crosswise: the target earns what the attacker took.
    Credit(*target, toAttacker, attackerSank);

    IEventDispatcher& events = actions.EventDispatcher;
    // Sent ahead of Destroy, so that players learn the hull values before the sinking that follows
    // from them.
    events.Collision(event.AttackerId, attacker->GetHullHealth(now), event.TargetId, target->GetHullHealth(now));
    if (attackerSank) events.Destroy(event.TargetId, event.AttackerId);
    if (targetSank) events.Destroy(event.AttackerId, event.TargetId);
    // Both entities are still held by shared pointer here, so their counts can be read whatever
    // Destroy has set off.
    actions.SendStats(event.AttackerId, *attacker);
    actions.SendStats(event.TargetId, *target);
}

void ReSpawnEventHandler::Handle(ServerActions& actions, std::uint8_t sender, const Operation& operation) const {
    PlayerManager& players = actions.PlayerManager;
    const auto actor = players.TryGetActor(sender);
    // The open choice is what makes the message valid, and it is closed below, so a repeated
    // choice is ignored until a new offer opens.
    if (operation.EventCodeByte() != ChosenOperation::Code || !actor || !actor->IsChoosing()) return;

    // Boarding comes before the closing, so if it throws, the offer stays open.
    players.Board(*actor, static_cast<const ChosenOperation&>(operation).ChosenShipId);
    actor->CloseChoice();
    // A spawn is spent only if at least one is left; otherwise the player is marked dead in the
    // ship just boarded.
    if (actor->AvailableSpawns() < 1) {
        players.Get(sender)->IsAlive = false;
    } else {
        actor->DecrementAvailableSpawns();
    }
    // Keeps the timer's callback from running after the player has already chosen.
    _room.StopRespawnTimer(*actor);
    players.SendChoice(*actor, 0);
    actions.SendSpawn(sender);
}

}  // namespace Moravel::Plugin
