/*
 * Draws ships for bots from a pool sorted by category and keeps each bot both in its own list and
 * in the world. A bot is created first, then given a team, and then prepared, since both its
 * strength and its respawns depend on the side it is on. `Clear` takes the bots out of both
 * places.
 */
#include "battle_rules/server/managers/BotManager.h"

#include <algorithm>

#include "base/Enum.h"

namespace Moravel::Plugin {

BotManager::BotManager(ServerWorld& world, const std::vector<std::vector<FleetItemData>>& fleet, IPluginLogger& logger,
                       BotSettingsController& settings, Random& random)
    : _world(world), _logger(logger), _settings(settings), _random(random) {
    for (const auto& list : fleet) {
        for (const FleetItemData& item : list) {
            // The category of the very first ship becomes the fallback for categories without
            // templates.
            if (_templates.empty()) _fallbackCategory = item.Category;
            _templates[item.Category].push_back(item.Ship);
        }
    }
}

std::shared_ptr<BotEntity> BotManager::CreateBot(int id, ShipCategory category) {
    auto bot = std::make_shared<BotEntity>(DrawShip(category));
    // Comes before the world is changed, so an id that another bot holds throws without placing
    // anything.
    Register(id, bot);
    _logger.LogMessage(fmt::format("CreateBot SpawnPlayer by id and category {} {}", id, EnumName(category)));
    _world.SpawnPlayer(id, bot);
    return bot;
}

void BotManager::AddBot(int id, const PlayerEntity& actor, Position pos) {
    // The ship object is shared, not copied, so damage already taken carries over. The guns belong
    // to the new entity and start with no reloads running.
    const auto bot = std::make_shared<BotEntity>(actor.Ship);
    bot->Team = actor.Team;
    Register(id, bot);
    _world.AddPlayer(id, bot, pos);
}

// Needs `bot.Team` to be set. Call it for one bot after another: the shares are filled by counting
// the respawns that teammates already hold, and a bot not yet prepared counts with its starting 0.
void BotManager::Prepare(BotEntity& bot, Team playerTeam) {
    const bool isEnemy = bot.Team != playerTeam;
    PrepareShip(bot, isEnemy);

    std::vector<const BotEntity*> teamBots;
    for (const Bot& other : _bots) {
        if (other.entity->Team == bot.Team) teamBots.push_back(other.entity.get());
    }
    bot.respawns = _settings.GetRespawnAmount(bot, isEnemy, teamBots);
}

void BotManager::PrepareShip(BotEntity& bot, bool isEnemy) {
    ShipEntity& ship = *bot.Ship;
    ship.Hull.Health = _settings.GetHealth(ship.Hull.Health, isEnemy);
    ship.Support.Damage = _settings.GetDamage(ship.Support.Damage, isEnemy);
    ship.Main.Damage = _settings.GetDamage(ship.Main.Damage, isEnemy);
    // Read after tuning, so that full health means the tuned value.
    bot.health = ship.Hull.Health;
}

// Picks by the category of the ship last sailed. The result is a fresh, untuned ship that is not
// yet the bot's; `PrepareShip` works on `bot.Ship`, so the new ship has to be set first.
std::shared_ptr<ShipEntity> BotManager::GetRespawnShip(const BotEntity& bot) {
    return DrawShip(_settings.GetNextShipCategory(bot.Ship->Category));
}

void BotManager::Clear() {
    for (const Bot& bot : _bots) _world.RemovePlayer(bot.id);
    _bots.clear();
    // Said, not thrown: the room still has to stop its wind and respawn timers after this.
    if (_world.Map.PlayerCount() > 0) {
        _logger.LogFatal(fmt::format("{} ships are left on the map after the battle", _world.Map.PlayerCount()));
    }
}

void BotManager::ForEach(const std::function<void(int, BotEntity&)>& action) const {
    // Walks a copy of the list, so an action may add or clear bots. Those added are not visited in
    // this round, and those cleared stay alive until it ends.
    for (const Bot& bot : std::vector(_bots)) action(bot.id, *bot.entity);
}

std::shared_ptr<BotEntity> BotManager::TryGetBot(int id) const {
    const auto found = std::ranges::find(_bots, id, &Bot::id);
    return found == _bots.end() ? nullptr : found->entity;
}

bool BotManager::HasAvailableSpawns(Team team) const {
    return std::ranges::any_of(_bots,
                               [team](const Bot& bot) { return bot.entity->Team == team && bot.entity->respawns > 0; });
}

std::shared_ptr<ShipEntity> BotManager::DrawShip(ShipCategory category) {
    if (!_templates.contains(category)) {
        _logger.LogFatal(fmt::format("Bot templates doesn't contains ships for category {}", EnumName(category)));
        // If the fleet held no ships at all, the fallback has no templates either and `at` throws
        // below.
        category = _fallbackCategory;
    }
    // A copy for each bot, so tuning and damage never reach the template.
    return std::make_shared<ShipEntity>(_random.Pick(_templates.at(category)));
}

void BotManager::Register(int id, std::shared_ptr<BotEntity> bot) {
    if (Contain(id)) throw std::invalid_argument(fmt::format("A bot with the id {} exists already", id));
    _bots.push_back({id, std::move(bot)});
}

}  // namespace Moravel::Plugin
