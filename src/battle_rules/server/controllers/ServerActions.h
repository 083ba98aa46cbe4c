#pragma once

#include "battle_rules/server/managers/PlayerManager.h"

namespace Moravel::Plugin {

/// Checks what clients report from the fight against what the world knows, and applies it. Refusals are silent.
class ServerActions {
public:
    Plugin::ServerWorld& ServerWorld;
    IEventDispatcher& EventDispatcher;
    Plugin::PlayerManager& PlayerManager;

    ServerActions(Plugin::ServerWorld& world, IEventDispatcher& events, Plugin::PlayerManager& players)
        : ServerWorld(world), EventDispatcher(events), PlayerManager(players) {}

    /// Sends nothing: an accepted shot only backs one later hit.
    bool Shoot(std::uint8_t playerId, Enums::Broadside broadside, CannonballType ammo);
    /// Every hit damages both sails and hull, whichever part was reported.
    void Hit(std::uint8_t playerId, std::uint8_t targetPlayerId, PartType part, std::int16_t distance,
             CannonballType ammo);
    bool Consume(std::uint8_t playerId, ConsumeType consume);

    /// Reports a hit. `targetAlive` is from before it.
    void UpdateHealth(std::uint8_t playerId, std::uint8_t targetId, bool targetAlive, PlayerEntity& attacker,
                      PlayerEntity& target);
    void SendStats(std::uint8_t playerId, const PlayerEntity& player);
    /// Tells everyone that the participant is on the water, at the place it was first given.
    void SendSpawn(int playerId);
};

}  // namespace Moravel::Plugin
