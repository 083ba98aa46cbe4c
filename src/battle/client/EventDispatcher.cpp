/*
 * Stands between the battle code and the referee. Inbound calls become notifications, some with a
 * log line first when battle logging is on. Outbound actions are stamped with a participant's id,
 * serialized and handed to Deliver, which picks the network room or the in-process referee.
 * Offline, notifications can therefore be raised while an outbound call is still running, and
 * callers must be ready for that.
 */
#include "battle/client/EventDispatcher.h"

#include <fmt/ranges.h>

#include "battle/BattleServices.h"
#include "battle/Match.h"
#include "battle/P2PNet.h"
#include "battle/Player.h"
#include "battle/PlayersHolder.h"
#include "battle/offline/OfflineBattle.h"
#include "core/CoreServices.h"

namespace Client::Battle {

using namespace Contracts;
using Quorvane::BattleServices;
using Quorvane::CoreServices;

void EventDispatcher::ChooseShip(int, const Bytes& availableShips, std::uint8_t estimatedShipCount,
                                 std::uint8_t leftTime) {
    if (CoreServices::BattleLog()) {
        Log::Info(
            "<color=red> ChooseShip ChosenEvent: chosenEvent.AvailableShips = [{}], "
            "chosenEvent.EstimatedShipCount = {}, chosenEvent.LeftTime = {}</color>",
            fmt::join(availableShips, ", "), estimatedShipCount, leftTime);
    }
    OnChoose(availableShips, estimatedShipCount, leftTime);
}

void EventDispatcher::Spawn(std::uint8_t playerId, Entity player, int spawnIdx, Position pos) {
    OnSpawnPlayer(playerId, std::move(player), spawnIdx, pos);
}

void EventDispatcher::OnConsume(std::uint8_t playerId, int startTime, ConsumeType consume) {
    OnConsumed(playerId, startTime, consume);
}

void EventDispatcher::Health(std::uint8_t playerId, std::uint8_t targetId, PartType part, int health) {
    OnHealth(playerId, targetId, part, health);
}

// Wraps the loose values in an event, so that both ways of reporting a collision end in
// OnCollisionHealth. PlayerId is not set on this path, so listeners should go by AttackerId and
// TargetId.
void EventDispatcher::Collision(std::uint8_t attackerId, int attackerHealth, std::uint8_t targetId, int targetHealth) {
    OnCollisionHealth({.AttackerId = attackerId,
                       .AttackerHealth = attackerHealth,
                       .TargetId = targetId,
                       .TargetHealth = targetHealth});
}

void EventDispatcher::HealthAfterCollision(const HealthAfterCollisionEvent& event) {
    if (CoreServices::BattleLog()) {
        Log::Info("<color=white>HealthAfterCollision</color>:Player={} attacker={} h={}  target={}  h={}",
                  event.PlayerId, event.AttackerId, event.AttackerHealth, event.TargetId, event.TargetHealth);
    }
    OnCollisionHealth(event);
}

// Works on its own copy of the event and sets PlayerId itself, so callers need not fill it in. The
// id is narrowed to one byte: 0 to 255 pass unchanged, while 257 would go out as 1. The template
// is private and called from this file, so it can be defined here.
template <class TEvent>
void EventDispatcher::SendEvent(int playerId, TEvent battleEvent) {
    battleEvent.PlayerId = static_cast<std::uint8_t>(playerId);
    Deliver(BattleOperations::GameplayEvent, BattleEvent::Serialize(battleEvent));
}

void EventDispatcher::Shoot(int playerId, Enums::Broadside broadside, CannonballType ammo) {
    SendEvent(playerId, ShootEvent{.Broadside = broadside, .AmmoType = ammo});
}

void EventDispatcher::Hit(int playerId, int targetPlayerId, PartType part, std::int16_t distance, CannonballType ammo) {
    SendEvent(playerId, HitEvent{.TargetPlayerId = static_cast<std::uint8_t>(targetPlayerId),
                                 .ShotDistance = distance,
                                 .Part = part,
                                 .AmmoType = ammo});
}

void EventDispatcher::Consume(int playerId, ConsumeType consume) {
    ConsumeEvent event;
    event.ConsumeType = consume;
    SendEvent(playerId, event);
}

void EventDispatcher::CollisionHit(int attackerId, HullPartType attackerPart, float attackerSpeed, int targetPlayerId,
                                   HullPartType targetHullPart) {
    const auto* players = CoreServices::Find<Quorvane::PlayersHolder>();
    // Without a players holder or a local player the event goes out under id 0. The ship that
    // rammed is told by AttackerId, which may differ from the sender.
    const Quorvane::Player* self = players ? players->SelfPlayer() : nullptr;
    SendEvent(self ? self->Id() : 0, CollisionEvent{.AttackerId = static_cast<std::uint8_t>(attackerId),
                                                    .AttackerHullPart = attackerPart,
                                                    .TargetId = static_cast<std::uint8_t>(targetPlayerId),
                                                    .TargetHullPart = targetHullPart,
                                                    .AttackerSpeed = attackerSpeed});
}

// Offline, a message needs both a referee and a joined room. If one of them is missing, the
// message is dropped without an error and the caller is not told.
void EventDispatcher::Deliver(std::uint8_t code, const Bytes& message) {
    Quorvane::P2PNet& net = BattleServices::Net();
    if (!net.IsOffline()) {
        net.RaiseEvent(code, message);
    } else if (auto* referee = BattleServices::Match().OfflineBattle(); referee && net.InRoom()) {
        referee->Process(code, message);
    }
}

}  // namespace Client::Battle
