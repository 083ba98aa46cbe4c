/*
 * Assembles the settings of a battle from the static tables, the requested map and mode, and the
 * player's battle count. Missing collision data, bot settings or respawn rules are replaced by
 * defaults, whereas an unknown map or mode throws. The random source is used only for the fleet.
 */
#include "model/builders/BattleSettingsBuilder.h"

#include "model/CommonData.h"
#include "model/builders/BattleEntityBuilder.h"

namespace Moravel::Models {
namespace {

// Returns a copy, so a default rule can stand in for an unknown id; its list is then empty.
template <class Rule>
Rule RuleOrEmpty(const std::vector<Rule>& rules, int id) {
    const auto found = std::ranges::find(rules, id, &Rule::Id);
    return found == rules.end() ? Rule{} : *found;
}

::Contracts::MapData MakeMap(const MapData& map) {
    ::Contracts::MapData result{.Name = map.Name};
    // Only the position is passed on, without the point's team and rotation.
    for (const auto& point : map.SpawnPoints) result.SpawnPoints.push_back({point.X, point.Y});
    return result;
}

::Contracts::CollisionDto MakeCollision(const CommonData& common) {
    const auto& table = common.CollisionResponse;
    // Without a table each call makes a new id, though the factors stay the same.
    return {table ? table->Id : Guid::New(), RammingFactors(common)};
}

}  // namespace

::Contracts::Broadside RammingFactors(const CommonData& common) {
    if (const auto& table = common.CollisionResponse) return table->Broadside;
    return {.Left = 25, .Right = 25, .Front = 8, .Back = 15};
}

::Contracts::BattleSettingsResponse MakeBattleSettings(const CommonData& common,
                                                       const ::Contracts::BattleSettingsRequest& request,
                                                       Random& random) {
    // The fields are evaluated in order, so the fleet has already been drawn when an unknown map
    // or mode throws.
    return {
        .Consumables = common.Resources.Consumables,
        .Cannonballs = common.Cannonballs,
        .Fleet = BattleEntityBuilder::GenerateFleet(common, request.Mmg, request.RoomNumber, random),
        .Map = MakeMap(common.Maps.at(request.Map)),
        .Mode = common.Modes.at(request.Mode),
        .Collision = MakeCollision(common),
        .BattleBotSettings = MakeBotSettings(common, request.BattleNumber),
    };
}

::Contracts::BattleBotSettings MakeBotSettings(const CommonData& common, int battleNumber) {
    const auto found = std::ranges::find_if(common.BotSettings, [&](const BotSettings& setting) {
        // Both bounds are inclusive and the first match wins: with ranges 0 to 10 and 10 to 20, a
        // count of 10 takes the first.
        return setting.MinBattleCount <= battleNumber && battleNumber <= setting.MaxBattleCount;
    });
    const auto setting = found != common.BotSettings.end() ? *found : common.DefaultBotSettings.value_or(BotSettings{});
    return {
        .enemiesParameters = setting.EnemiesParameter,
        .friendsParameters = setting.FriendsParameter,
        .respawnAbilityRule =
            {RuleOrEmpty(common.BotRespawnAbilityRules, setting.RespawnAbilityRuleId).CanRespawnCategories},
        .respawnCategoryRules = RuleOrEmpty(common.BotRespawnCategoryRules, setting.RespawnCategoryRuleId).Rules,
    };
}

}  // namespace Moravel::Models
