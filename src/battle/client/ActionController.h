#pragma once

#include <cstdint>

#include "battle_rules/contracts/Enums.h"

namespace Moravel::Plugin {
class ServerWorld;
}

namespace Client::Battle {

/// Sends this client's battle actions to the referee.
// TODO: only what ships ask of it is here.
class ActionController {
public:
    explicit ActionController(Moravel::Plugin::ServerWorld& world) : _world(world) {}

    /// The mirror world.
    Moravel::Plugin::ServerWorld& World() const { return _world; }

    /// False when the shot may not be fired.
    bool Shoot(int playerId, Contracts::Enums::Broadside broadside, Contracts::CannonballType ammo) { return false; }
    void Hit(int playerId, int targetPlayerId, Contracts::PartType part, std::int16_t distance,
             Contracts::CannonballType ammo) {}
    void HullHit(int attackerId, Contracts::HullPartType attackerHullPart, float speed, int targetPlayerId,
                 Contracts::HullPartType targetHullPart) {}

private:
    Moravel::Plugin::ServerWorld& _world;
};

}  // namespace Client::Battle
