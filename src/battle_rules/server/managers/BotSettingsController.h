#pragma once

#include "base/Random.h"
#include "battle_rules/contracts/BotSettings.h"
#include "battle_rules/server/entities/PlayerEntity.h"

namespace Moravel::Plugin {

/// Answers from a battle's bot settings how strong a bot is and how it comes back.
class BotSettingsController {
public:
    BotSettingsController(BattleBotSettings settings, Random& random)
        : _settings(std::move(settings)), _random(random) {}

    int GetHealth(int defaultHealth, bool isEnemy) const { return Parameters(isEnemy).GetHealth(defaultHealth); }
    double GetDamage(double damage, bool isEnemy) const { return Parameters(isEnemy).GetDamage(damage); }
    /// The first respawn count of which `teamBots` do not yet hold their share.
    int GetRespawnAmount(const BotEntity& bot, bool isEnemy, const std::vector<const BotEntity*>& teamBots) const;
    ShipCategory GetNextShipCategory(ShipCategory current);

private:
    const BotParameters& Parameters(bool isEnemy) const {
        return isEnemy ? _settings.enemiesParameters : _settings.friendsParameters;
    }

    BattleBotSettings _settings;
    Random& _random;
};

}  // namespace Moravel::Plugin
