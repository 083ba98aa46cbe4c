/*
 * Turns each call from the battle rules into one filled-in event and passes it to Send, which the
 * host implements. Events about one player get their id through About; the start, loading,
 * collision and wind events are sent without that step. Two methods do more than fill in and send:
 * Destroy also raises OnDestroy on the server, and Stats keeps the time of its last event so that
 * its stamps keep rising.
 */
#include "battle_rules/server/BattleEventDispatcher.h"

#include <algorithm>

#include "battle_rules/server/entities/PlayerEntity.h"

namespace Moravel::Plugin {
namespace {

// Stamps the player's id on an event and returns it as the same concrete type, so that Send
// receives the matching alternative of ServerEvent. The id is narrowed to eight bits and has to
// lie within 0 to 255: 256 would become 0.
template <class TEvent>
TEvent About(int playerId, TEvent event) {
    event.PlayerId = static_cast<std::uint8_t>(playerId);
    return event;
}

}  // namespace

void BattleEventDispatcher::Start(int leftTime, const Bytes& bots) {
    Send(StartEvent{.LeftTime = leftTime, .Bots = bots});
}

void BattleEventDispatcher::Gathering(int playerId, int leftTime) {
    Send(About(playerId, GatheringEvent{.LeftTime = leftTime}));
}

void BattleEventDispatcher::ChooseShip(int playerId, const Bytes& availableShips, std::uint8_t estimatedShipCount,
                                       std::uint8_t leftTime) {
    Send(About(
        playerId,
        ChosenEvent{.AvailableShips = availableShips, .EstimatedShipCount = estimatedShipCount, .LeftTime = leftTime}));
}

void BattleEventDispatcher::Loading(const std::vector<int>& ships, int leftTime) {
    Send(LoadingEvent{.Ships = ships, .LeftTime = leftTime});
}

// The player must not be null, since its ship and team are read here.
void BattleEventDispatcher::Spawn(std::uint8_t playerId, std::shared_ptr<PlayerEntity> player, int spawnIdx,
                                  Position pos) {
    Send(About(playerId, SpawnEvent{.Index = spawnIdx, .Position = pos, .Data = player->Ship, .Team = player->Team}));
}

void BattleEventDispatcher::Finish(int playerId, bool win) {
    Send(About(playerId, FinishEvent{.Win = win}));
}

void BattleEventDispatcher::Leave(std::uint8_t playerId) {
    Send(About(playerId, LeaveEvent{}));
}

void BattleEventDispatcher::Destroy(std::uint8_t playerId, std::uint8_t targetPlayerId) {
    Send(About(playerId, DestroyEvent{.TargetPlayerId = targetPlayerId}));
    // Raised after Send, so the destroy event is handed over before any events that handlers
    // dispatch in response.
    OnDestroy.Raise(playerId, targetPlayerId);
}

// Three calls at the same clock time t are stamped t, t + 1 ms and t + 2 ms. If the clock steps
// back, the stamps go on from the last one instead of following it.
void BattleEventDispatcher::Stats(std::uint8_t playerId, int damage, int kills) {
    // A broadside lands within one tick of the clock, and clients drop totals that are not stamped later than the last.
    _lastStatsTime = std::max(_clock.UtcNow(), _lastStatsTime + TimeSpan::FromMilliseconds(1));
    Send(About(playerId, StatsEvent{.Damage = damage, .Kills = kills, .TimeStamp = _lastStatsTime}));
}

void BattleEventDispatcher::OnConsume(std::uint8_t playerId, int startTime, ConsumeType consume) {
    OnConsumeEvent event{.StartTime = startTime};
    event.ConsumeType = consume;
    Send(About(playerId, event));
}

void BattleEventDispatcher::Health(std::uint8_t playerId, std::uint8_t targetId, PartType part, int health) {
    Send(About(playerId, HealthEvent{.TargetPlayerId = targetId, .Health = health, .Part = part}));
}

// Reports both ships in a single event, each id paired with its own health.
void BattleEventDispatcher::Collision(std::uint8_t attackerId, int attackerHealth, std::uint8_t targetId,
                                      int targetHealth) {
    Send(HealthAfterCollisionEvent{.AttackerId = attackerId,
                                   .AttackerHealth = attackerHealth,
                                   .TargetId = targetId,
                                   .TargetHealth = targetHealth});
}

void BattleEventDispatcher::WindStart(int x, int z) {
    Send(WindStartEvent{.XAxis = x, .ZAxis = z});
}

void BattleEventDispatcher::WindStop() {
    Send(WindStopEvent{});
}

}  // namespace Moravel::Plugin
