#pragma once

#include "model/rules/BattleReward.h"

namespace Moravel::Models {

struct MoravelBattleModeData;

/// Searches through reward trees, and the premium bonuses that follow from them.
namespace RewardHelper {

/// Every reward of class T in the tree, depth first, a node before its children.
template <class T>
std::vector<std::shared_ptr<const T>> FindReward(const RewardPtr& reward) {
    std::vector<std::shared_ptr<const T>> found;
    if (!reward) return found;
    if (auto match = std::dynamic_pointer_cast<const T>(reward)) found.push_back(std::move(match));
    for (const RewardPtr& child : reward->Children()) {
        const auto below = FindReward<T>(child);
        found.insert(found.end(), below.begin(), below.end());
    }
    return found;
}

template <class T>
std::shared_ptr<const T> FindOneReward(const RewardPtr& reward) {
    const auto found = FindReward<T>(reward);
    return found.empty() ? nullptr : found.front();
}

/// The extra fraction that a premium ship earns (0.25 for a quarter more); 1 and 1 for any other ship.
MultiplierAward GetPremEffectMultiplier(const PlayerData& player, const MoravelBattleModeData& mode, int shipId);
/// The extra fraction by which a mode's premium rates exceed its casual ones.
MultiplierAward GetBonusForPremium(const MoravelBattleModeData& mode);
/// A mode's rates for each point of damage.
MultiplierAward GetBattleMultiplier(const MoravelBattleModeData& mode, bool premium);

}  // namespace RewardHelper
}  // namespace Moravel::Models
