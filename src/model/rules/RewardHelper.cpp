/*
 * Derives experience and silver multipliers from a mode's award trees and premium effects. The
 * damage rates come from the first BattleDamageReward that FindOneReward meets in the casual or
 * premium tree, so the order of a tree matters when it holds several.
 */
#include "model/rules/RewardHelper.h"

#include "model/CommonData.h"
#include "model/PlayerData.h"

namespace Moravel::Models::RewardHelper {
namespace {

// Used when a tree has no BattleDamageReward to take rates from.
constexpr MultiplierAward WithoutRates{.Experience = 0.01, .Silver = 0.01};

}  // namespace

MultiplierAward GetPremEffectMultiplier(const PlayerData& player, const MoravelBattleModeData& mode, int shipId) {
    MultiplierAward multiplier{1, 1};
    const MoravelData* ship = player.Common().GetShipDataSafe(shipId);
    if (!ship || !ship->Premium) return multiplier;
    if (mode.Awards.PremiumEffects) mode.Awards.PremiumEffects->Apply(multiplier);
    // The effects work on a factor that starts at 1, so 1.25 comes back as 0.25, and a premium
    // ship in a mode without effects gets 0.
    return {.Experience = multiplier.Experience - 1, .Silver = multiplier.Silver - 1};
}

MultiplierAward GetBonusForPremium(const MoravelBattleModeData& mode) {
    const auto casual = FindOneReward<BattleDamageReward>(mode.Awards.Main.Casual);
    const auto premium = FindOneReward<BattleDamageReward>(mode.Awards.Main.Premium);
    if (!casual || !premium) return WithoutRates;
    // Casual 2 and premium 3 give 3 / 2 - 1 = 0.5, half as much again.
    return {.Experience = premium->Experience / casual->Experience - 1, .Silver = premium->Silver / casual->Silver - 1};
}

MultiplierAward GetBattleMultiplier(const MoravelBattleModeData& mode, bool premium) {
    const auto rates = FindOneReward<BattleDamageReward>(premium ? mode.Awards.Main.Premium : mode.Awards.Main.Casual);
    return rates ? MultiplierAward{.Experience = rates->Experience, .Silver = rates->Silver} : WithoutRates;
}

}  // namespace Moravel::Models::RewardHelper
