/*
 * Turns the battle's bot settings into respawn counts and follow-up ships. Respawn counts are
 * dealt out in the order of the configured shares, while the next category is drawn by weight.
 */
#include "battle_rules/server/managers/BotSettingsController.h"

#include <algorithm>

namespace Moravel::Plugin {

int BotSettingsController::GetRespawnAmount(const BotEntity& bot, bool isEnemy,
                                            const std::vector<const BotEntity*>& teamBots) const {
    if (!_settings.respawnAbilityRule.CanRespawn(bot.Ship->Category)) return 0;
    // With shares of 2 respawns for one bot and 1 respawn for two, the first bot prepared gets 2,
    // the next two get 1, and later ones get 0.
    for (const BotSpawnParameters& share : Parameters(isEnemy).spawnParameters) {
        if (std::ranges::count(teamBots, share.respawnAmount, &BotEntity::respawns) < share.playersAmount) {
            return share.respawnAmount;
        }
    }
    return 0;
}

ShipCategory BotSettingsController::GetNextShipCategory(ShipCategory current) {
    std::vector<BotRespawnCategoryRule> rules;
    int totalWeight = 0;
    for (const BotRespawnCategoryRule& rule : _settings.respawnCategoryRules) {
        if (rule.currentCategory != current) continue;
        rules.push_back(rule);
        totalWeight += rule.weight;
    }
    if (rules.empty()) return ShipCategory::Light;

    // A single rule needs no draw, so its weight does not matter. With weights 3 and 1, a draw of
    // 2 picks the first rule and 3 the second.
    if (rules.size() > 1) {
        int draw = _random.Next(totalWeight);
        for (const BotRespawnCategoryRule& rule : rules) {
            draw -= rule.weight;
            if (draw < 0) return rule.respawnCategory;
        }
    }
    return rules.front().respawnCategory;
}

}  // namespace Moravel::Plugin
