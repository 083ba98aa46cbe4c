#pragma once

#include <optional>
#include <tuple>
#include <vector>

#include "battle_rules/contracts/Enums.h"

namespace Contracts {

/// Multipliers on a bot's ship.
struct BotShipParameters {
    double healthCoefficient = 0;
    double damageCoefficient = 0;
    static constexpr auto Members =
        std::tuple{&BotShipParameters::healthCoefficient, &BotShipParameters::damageCoefficient};
};

/// Up to `playersAmount` bots of a team come back `respawnAmount` times.
struct BotSpawnParameters {
    int respawnAmount = 0;
    int playersAmount = 0;
    static constexpr auto Members = std::tuple{&BotSpawnParameters::respawnAmount, &BotSpawnParameters::playersAmount};
};

/// The tuning of one side's bots.
struct BotParameters {
    std::optional<BotShipParameters> shipParameters;
    std::vector<BotSpawnParameters> spawnParameters;  // The first with a place left wins.
    static constexpr auto Members = std::tuple{&BotParameters::shipParameters, &BotParameters::spawnParameters};

    int GetHealth(int defaultHealth) const;
    double GetDamage(double damage) const;
};

struct BotRespawnAbilityRule {
    std::vector<ShipCategory> canRespawnCategories;
    static constexpr auto Members = std::tuple{&BotRespawnAbilityRule::canRespawnCategories};

    bool CanRespawn(ShipCategory shipCategory) const;
};

/// A category that a sunk bot may come back as, weighted against the other rules for `currentCategory`.
struct BotRespawnCategoryRule {
    ShipCategory currentCategory{};
    ShipCategory respawnCategory{};
    int weight = 0;
    static constexpr auto Members =
        std::tuple{&BotRespawnCategoryRule::currentCategory, &BotRespawnCategoryRule::respawnCategory,
                   &BotRespawnCategoryRule::weight};
};

/// Friends and enemies are those of the human with the lowest actor number. A part left empty changes nothing.
struct BattleBotSettings {
    BotParameters enemiesParameters;
    BotParameters friendsParameters;
    BotRespawnAbilityRule respawnAbilityRule;
    std::vector<BotRespawnCategoryRule> respawnCategoryRules;
    static constexpr auto Members =
        std::tuple{&BattleBotSettings::enemiesParameters, &BattleBotSettings::friendsParameters,
                   &BattleBotSettings::respawnAbilityRule, &BattleBotSettings::respawnCategoryRules};
};

}  // namespace Contracts
