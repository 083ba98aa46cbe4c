/*
 * Declares the dispatcher base class that stands between the battle rules and a host. The rules
 * call the IEventDispatcher methods, each builds a concrete event, and the event reaches the host
 * as a ServerEvent through Send. A new kind of event needs a place in that variant before it can
 * be sent.
 */
#pragma once

#include "base/Clock.h"
#include "battle_rules/contracts/BattleEvents.h"
#include "battle_rules/server/Host.h"

namespace Moravel::Plugin {

/// Any event that the rules send.
using ServerEvent = std::variant<GatheringEvent, LoadingEvent, SpawnEvent, StartEvent, HealthEvent, DestroyEvent,
                                 OnConsumeEvent, FinishEvent, StatsEvent, LeaveEvent, ChosenEvent,
                                 HealthAfterCollisionEvent, WindStartEvent, WindStopEvent>;

/// The half of IEventDispatcher that all hosts share: it fills in each event, and leaves only `Send` to them.
class BattleEventDispatcher : public IEventDispatcher {
public:
    // Keeps a reference to the clock, which therefore has to outlive the dispatcher.
    explicit BattleEventDispatcher(const IClock& clock) : _clock(clock) {}

    void Start(int leftTime, const Bytes& bots) override;
    void Gathering(int playerId, int leftTime) override;
    void ChooseShip(int playerId, const Bytes& availableShips, std::uint8_t estimatedShipCount,
                    std::uint8_t leftTime) override;
    void Loading(const std::vector<int>& ships, int leftTime) override;
    void Spawn(std::uint8_t playerId, std::shared_ptr<PlayerEntity> player, int spawnIdx, Position pos) override;
    void Finish(int playerId, bool win) override;
    void Leave(std::uint8_t playerId) override;
    void Destroy(std::uint8_t playerId, std::uint8_t targetPlayerId) override;
    void Stats(std::uint8_t playerId, int damage, int kills) override;
    void OnConsume(std::uint8_t playerId, int startTime, ConsumeType consume) override;
    void Health(std::uint8_t playerId, std::uint8_t targetId, PartType part, int health) override;
    void Collision(std::uint8_t attackerId, int attackerHealth, std::uint8_t targetId, int targetHealth) override;
    void WindStart(int x, int z) override;
    void WindStop() override;

protected:
    // The event is a temporary that ends with the call, so a host that queues events has to store
    // a copy, not the reference.
    virtual void Send(const ServerEvent& event) = 0;

private:
    const IClock& _clock;
    // Shared by all players of this dispatcher, so stamps rise across players too.
    DateTime _lastStatsTime;
};

}  // namespace Moravel::Plugin
