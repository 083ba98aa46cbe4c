#pragma once

#include "battle_rules/contracts/BattleRequests.h"
#include "battle_rules/server/Host.h"
#include "battle_rules/server/entities/ServerWorld.h"
#include "battle_rules/server/managers/BotSettingsController.h"

namespace Moravel::Plugin {

/// The bots of a room, and the pool of ships that they are drawn from.
class BotManager {
public:
    BotManager(ServerWorld& world, const std::vector<std::vector<FleetItemData>>& fleet, IPluginLogger& logger,
               BotSettingsController& settings, Random& random);

    /// Places a new bot in the world. Throws when the id is taken.
    std::shared_ptr<BotEntity> CreateBot(int id, ShipCategory category);
    /// A bot takes over the ship and the team of a player who was removed. It is never tuned, and never comes back.
    void AddBot(int id, const PlayerEntity& actor, Position pos);
    /// Tunes the bot's ship and gives it its respawns. A bot outside `playerTeam` is an enemy.
    void Prepare(BotEntity& bot, Team playerTeam);
    /// Multiplies the ship's values, so call it once for each ship.
    void PrepareShip(BotEntity& bot, bool isEnemy);
    std::shared_ptr<ShipEntity> GetRespawnShip(const BotEntity& bot);
    /// Call when the humans have left: logs it if anyone is still on the map afterwards.
    void Clear();

    /// In the order of creation.
    void ForEach(const std::function<void(int, BotEntity&)>& action) const;
    /// Null for an id that is no bot's.
    std::shared_ptr<BotEntity> TryGetBot(int id) const;
    int Count() const { return static_cast<int>(_bots.size()); }
    bool Contain(int id) const { return TryGetBot(id) != nullptr; }
    bool HasAvailableSpawns(Team team) const;

private:
    struct Bot {
        int id;
        std::shared_ptr<BotEntity> entity;
    };

    std::shared_ptr<ShipEntity> DrawShip(ShipCategory category);
    void Register(int id, std::shared_ptr<BotEntity> bot);

    ServerWorld& _world;
    IPluginLogger& _logger;
    BotSettingsController& _settings;
    Random& _random;
    std::map<ShipCategory, std::vector<ShipEntity>> _templates;
    ShipCategory _fallbackCategory{};
    std::vector<Bot> _bots;
};

}  // namespace Moravel::Plugin
