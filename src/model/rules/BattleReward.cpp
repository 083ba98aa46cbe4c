/*
 * Turns a battle's statistics into rewards. For damage, Award passes through ApplySilver and
 * ApplyExperience, whose amounts come from SilverFor and ExperienceFor and so from one rounding
 * rule. For kills, the nested reward is given again and again with the same options.
 */
#include "model/rules/BattleReward.h"

#include "battle_rules/contracts/BattleResult.h"
#include "battle_rules/contracts/Saturate.h"

namespace Moravel::Models {
namespace {

// Rounds once, after the multiplier: a rate of 0.15 on 101 damage, doubled, is 30.3 and gives 31,
// where rounding before doubling would give 32.
int Earned(double rate, int damage, double multiplier) {
    return ::Contracts::Saturate(std::ceil(rate * damage * multiplier));
}

}  // namespace

int BattleDamageReward::SilverFor(const MultiplierAward& multiplier, int damage) const {
    return Earned(Silver, damage, multiplier.Silver);
}

int BattleDamageReward::ExperienceFor(const MultiplierAward& multiplier, int damage) const {
    return Earned(Experience, damage, multiplier.Experience);
}

TransactionResult BattleDamageReward::ApplySilver(PlayerData& player, const MultiplierAward& multiplier,
                                                  int damage) const {
    return MoneyReward(MoneyKinds::Silver, SilverFor(multiplier, damage)).Award(player);
}

TransactionResult BattleDamageReward::ApplyExperience(PlayerData& player, const MultiplierAward& multiplier,
                                                      int damage) const {
    return ExperienceReward(ExperienceFor(multiplier, damage)).Award(player);
}

TransactionResult BattleDamageReward::Award(PlayerData& player, const AwardOptions& options) const {
    // Both are checked before the first payment, so that silver is not paid without experience for
    // lack of data.
    if (!options.Statistics || !options.Multiplier) return TransactionResult::Fail("No data");
    TransactionResult result = ApplySilver(player, *options.Multiplier, options.Statistics->Damage);
    result += ApplyExperience(player, *options.Multiplier, options.Statistics->Damage);
    return result;
}

TransactionResult BattleKillsReward::Award(PlayerData& player, const AwardOptions& options) const {
    if (!options.Statistics) return TransactionResult::Fail("No data");
    // A battle without kills is a failed award, not an empty success.
    if (options.Statistics->Kills <= 0) return TransactionResult::Fail("No awards!");
    TransactionResult result = TransactionResult::Ok();
    for (int kill = 0; kill < options.Statistics->Kills; ++kill) result += GiveReward(Reward, player, options);
    // Replaces the text merged from the single awards; whether they succeeded stays in the result.
    result.Message = "Award completed";
    return result;
}

}  // namespace Moravel::Models
