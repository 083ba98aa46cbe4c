#pragma once

#include "battle_rules/contracts/BattleEvents.h"
#include "battle_rules/contracts/Operations.h"
#include "battle_rules/server/Host.h"

namespace Client::Battle {

/// Inbound, it turns the referee's events into the notifications that the match listens to. Outbound, it encodes the
/// local side's actions and takes them to the referee. It holds nothing of any one battle.
class EventDispatcher : public Moravel::Plugin::IEventDispatcher {
public:
    using Bytes = Contracts::Bytes;
    using Entity = std::shared_ptr<Moravel::Plugin::PlayerEntity>;

    /// Participant, entity, spawn index and position.
    Event<int, Entity, int, const Contracts::Position&> OnSpawnPlayer;
    /// Seconds left, here and below.
    Event<int> OnGathering;
    /// Ship ids and seconds.
    Event<const std::vector<int>&, int> OnLoading;
    /// Ship ids, spawns left and seconds.
    Event<const Bytes&, int, int> OnChoose;
    /// Seconds and the bots' ids.
    Event<int, const Bytes&> OnStart;
    /// Attacker, target, part and its health.
    Event<int, int, Contracts::PartType, int> OnHealth;
    /// Participant, damage and kills.
    Event<int, int, int> OnStats;
    /// Participant, start on the battle clock and kind.
    Event<int, int, Contracts::ConsumeType> OnConsumed;
    Event<const Contracts::HealthAfterCollisionEvent&> OnCollisionHealth;
    Event<int, int> OnWindStart;
    Event<> OnWindStop;
    Event<int, bool> OnFinish;

    // Inbound

    void Start(int leftTime, const Bytes& bots) override { OnStart(leftTime, bots); }
    void Gathering(int, int leftTime) override { OnGathering(leftTime); }
    void ChooseShip(int playerId, const Bytes& availableShips, std::uint8_t estimatedShipCount,
                    std::uint8_t leftTime) override;
    void Loading(const std::vector<int>& ships, int leftTime) override { OnLoading(ships, leftTime); }
    void Spawn(std::uint8_t playerId, Entity player, int spawnIdx, Contracts::Position pos) override;
    void Finish(int playerId, bool win) override { OnFinish(playerId, win); }
    void Leave(std::uint8_t playerId) override { OnLeave(playerId); }
    void Destroy(std::uint8_t playerId, std::uint8_t targetPlayerId) override { OnDestroy(playerId, targetPlayerId); }
    void Stats(std::uint8_t playerId, int damage, int kills) override { OnStats(playerId, damage, kills); }
    void OnConsume(std::uint8_t playerId, int startTime, Contracts::ConsumeType consume) override;
    void Health(std::uint8_t playerId, std::uint8_t targetId, Contracts::PartType part, int health) override;
    void Collision(std::uint8_t attackerId, int attackerHealth, std::uint8_t targetId, int targetHealth) override;
    void HealthAfterCollision(const Contracts::HealthAfterCollisionEvent& event);
    void WindStart(int x, int z) override { OnWindStart(x, z); }
    void WindStop() override { OnWindStop(); }

    // Outbound. Offline the rules, and whatever events they answer with, have run before these return.

    void Shoot(int playerId, Contracts::Enums::Broadside broadside, Contracts::CannonballType ammo);
    void Hit(int playerId, int targetPlayerId, Contracts::PartType part, std::int16_t distance,
             Contracts::CannonballType ammo);
    void Consume(int playerId, Contracts::ConsumeType consume);
    /// Sent in the local player's name, whoever rammed.
    void CollisionHit(int attackerId, Contracts::HullPartType attackerPart, float attackerSpeed, int targetPlayerId,
                      Contracts::HullPartType targetHullPart);

    template <class TOperation>
    void SendOperation(int playerId, TOperation operation) {
        operation.PlayerId = static_cast<std::uint8_t>(playerId);
        Deliver(TOperation::Code, Contracts::Operation::Serialize(operation));
    }

protected:
    virtual void Deliver(std::uint8_t code, const Bytes& message);

private:
    template <class TEvent>
    void SendEvent(int playerId, TEvent battleEvent);
};

}  // namespace Client::Battle
