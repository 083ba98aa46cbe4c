#pragma once

#include <cstdint>
#include <string>

#include "battle_rules/contracts/Enums.h"

namespace Moravel::Plugin {
class ServerWorld;
}

namespace Client::Battle {

class EventDispatcher;

/// Sends this client's battle actions to the referee. A shot is first checked against the mirror world. Online, so
/// is a consumable, and hits are applied to the mirror without waiting for the answer. Damage and kills are never
/// counted here: the rules' totals, which come back in `StatsEvent`s, are the only score.
class ActionController {
public:
    ActionController(Moravel::Plugin::ServerWorld& world, EventDispatcher& dispatcher)
        : _world(world), _events(dispatcher) {}

    /// The mirror world.
    Moravel::Plugin::ServerWorld& World() const { return _world; }

    /// Never throws.
    void Entered(int playerId, const std::string& battleToken);
    void ChosenShip(int playerId, int chosenShipId);
    void Ready(int playerId);

    /// These two answer whether it was sent. No shot may be fired when it was not.
    bool Consume(int playerId, Contracts::ConsumeType consume);
    bool Shoot(int playerId, Contracts::Enums::Broadside broadside, Contracts::CannonballType ammo);
    void Hit(int playerId, int targetPlayerId, Contracts::PartType part, std::int16_t distance,
             Contracts::CannonballType ammo);
    void HullHit(int attackerId, Contracts::HullPartType attackerHullPart, float speed, int targetPlayerId,
                 Contracts::HullPartType targetHullPart);

private:
    Moravel::Plugin::ServerWorld& _world;
    EventDispatcher& _events;
};

}  // namespace Client::Battle
