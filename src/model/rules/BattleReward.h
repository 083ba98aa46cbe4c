#pragma once

#include "model/rules/Reward.h"

namespace Moravel::Models {

/// The factors on the silver and the experience that damage earns.
struct MultiplierAward {
    double Experience = 0;
    double Silver = 0;
    JSON_MEMBERS(Experience, Silver)
};

/// Silver and experience for each point of damage. It needs the options' statistics and multiplier.
struct BattleDamageReward : Reward {
    double Experience = 0;
    double Silver = 0;
    JSON_DERIVED(Reward, Experience, Silver)

    BattleDamageReward() { Type = RewardTypes::BattleDamage; }
    TransactionResult Award(PlayerData& player, const AwardOptions& options = {}) const override;

    /// What a battle earns, rounded up. The result screen's estimate uses these too.
    int SilverFor(const MultiplierAward& multiplier, int damage) const;
    int ExperienceFor(const MultiplierAward& multiplier, int damage) const;

    TransactionResult ApplySilver(PlayerData& player, const MultiplierAward& multiplier, int damage) const;
    TransactionResult ApplyExperience(PlayerData& player, const MultiplierAward& multiplier, int damage) const;
};

/// Gives its reward once for each kill. It needs the options' statistics.
struct BattleKillsReward : Reward {
    RewardPtr Reward;
    JSON_DERIVED(Models::Reward, Reward)

    BattleKillsReward() { Type = RewardTypes::BattleKills; }
    TransactionResult Award(PlayerData& player, const AwardOptions& options = {}) const override;
    std::vector<RewardPtr> Children() const override { return {Reward}; }
};

}  // namespace Moravel::Models
