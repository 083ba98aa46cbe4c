/*
 * Awards rewards that are built from other rewards: one behind a condition, a whole list, a
 * weighted wrapper, and a roulette that draws one weighted entry. The list and the roulette add
 * their parts' results together and pass the sum to Completed, so a part that fails does not fail
 * the whole. The roulette does not roll for itself: the drawn number arrives in AwardOptions.
 */
#include "model/rules/Condition.h"
#include "model/rules/Reward.h"

#include <algorithm>

namespace Moravel::Models {
namespace {

/// A success that carries whatever the parts wrote, however they fared.
TransactionResult Completed(TransactionResult parts, std::string message) {
    // Only the Result of the parts is carried over; their success flag and message are left
    // behind.
    TransactionResult result = TransactionResult::Ok(std::move(message));
    result.Result = std::move(parts.Result);
    return result;
}

}  // namespace

TransactionResult ConditionReward::Award(PlayerData& player, const AwardOptions&) const {
    return Holds(Condition, player) ? GiveReward(Reward, player) : TransactionResult::Fail("Condition not met");
}

bool AndReward::Can(const PlayerData& player) const {
    // An empty list passes, since all_of is true when there is nothing to test.
    return std::ranges::all_of(Rewards, [&](const RewardPtr& reward) { return reward->Can(player); });
}

TransactionResult AndReward::Award(PlayerData& player, const AwardOptions& options) const {
    TransactionResult parts;
    for (const RewardPtr& reward : Rewards) parts += reward->Award(player, options);
    return Completed(std::move(parts), "Award completed");
}

bool WeightReward::Can(const PlayerData& player) const {
    return Reward && Reward->Can(player);
}

// The weight has no effect here. A roulette awards the inner Reward directly, so this path serves
// a weighted reward that is awarded on its own.
TransactionResult WeightReward::Award(PlayerData& player, const AwardOptions&) const {
    return GiveReward(Reward, player);
}

// Lists the weighted entries open to this player, in the order of Rewards, and awards nothing.
// Entries of other classes are left out.
RouletteReward::Variants RouletteReward::GetVariants(const PlayerData& player) const {
    Variants variants;
    for (const RewardPtr& reward : Rewards) {
        auto variant = std::dynamic_pointer_cast<const WeightReward>(reward);
        if (variant && variant->Can(player)) variants.push_back(std::move(variant));
    }
    return variants;
}

TransactionResult RouletteReward::SelectWeightRewards(PlayerData& player, Variants& variants,
                                                      const AwardOptions& options) const {
    TransactionResult given = TransactionResult::Ok();
    for (const RewardPtr& reward : Rewards) {
        if (!reward->Can(player)) continue;
        if (auto variant = std::dynamic_pointer_cast<const WeightReward>(reward)) {
            variants.push_back(std::move(variant));
        } else {
            // An entry without a weight takes no part in the draw and is given at once.
            given += reward->Award(player, options);
        }
    }
    return given;
}

TransactionResult RouletteReward::Award(PlayerData& player, const AwardOptions& options) const {
    Variants variants;
    TransactionResult parts = SelectWeightRewards(player, variants, options);
    if (!options.Range) {
        return TransactionResult::Fail("options[0] lacks range (result of Random.Range on server) parameter!");
    }

    JsonValue info = JsonValue::Object();
    std::int64_t sum = 0;
    for (std::size_t i = 0; i < variants.size(); ++i) {
        sum += variants[i]->Weight;
        // The running sum finds the winner: with weights 50, 30 and 20 and a range of 60, the sums
        // are 50 (skipped) and 80, so index 1 wins. A range of exactly 50 still takes index 0, and
        // a range above the total takes nothing.
        if (sum < *options.Range) continue;
        // If the chosen award fails, the loop goes on to the variants after it. Reward cannot be
        // null here, because Can has already required it.
        if (const TransactionResult won = variants[i]->Reward->Award(player, options); won.Success) {
            parts += won;
            info.Set(OutcomeKeys::Reward, static_cast<int>(i));
            // The two indexes differ: i counts only the variants in the draw, place counts all of
            // Rewards. With one plain reward ahead of two open weighted ones, a win for the last
            // reports 1 and 2.
            const auto place = std::ranges::find(Rewards, variants[i].get(), &RewardPtr::get);
            info.Set(OutcomeKeys::Variant, static_cast<int>(place - Rewards.begin()));
            break;
        }
    }
    TransactionResult result = Completed(std::move(parts), "Roulette completed");
    result.Info = std::move(info);
    return result;
}

}  // namespace Moravel::Models
