#pragma once

#include "battle_rules/contracts/BattleSettings.h"
#include "model/rules/BattleReward.h"
#include "model/rules/Counter.h"
#include "model/rules/Effect.h"
#include "model/rules/Price.h"

namespace Moravel::Models {

/// An award programme: a price, usually steps of its own counters, and a reward.
struct BaseAwardData {
    PricePtr Price;
    RewardPtr Reward;
    JSON_MEMBERS(Price, Reward)

    TransactionResult Take(PlayerData& player) const { return PayAndAward(Price, Reward, player); }
};

template <class CountersRecord>
struct CountedAwardData : BaseAwardData {
    CountersRecord Counters;
    JSON_DERIVED(BaseAwardData, Counters)
};

struct FreeGoldCounters {
    ResetCounter PerDay;
    ResetCounter UserViews;
    JSON_MEMBERS(PerDay, UserViews)
};

struct CommercialCounters {
    TimerCounter PerPeriod;
    JSON_MEMBERS(PerPeriod)
};

struct CorsairCounters {
    ResetCounter PerDay;
    MaxCounter Amount;
    JSON_MEMBERS(PerDay, Amount)
};

struct WinBonusCounters {
    TimePeriodCounter PerTimePeriod;
    JSON_MEMBERS(PerTimePeriod)
};

using FreeGoldRewardData = CountedAwardData<FreeGoldCounters>;
using CommercialRewardData = CountedAwardData<CommercialCounters>;
using CorsairData = CountedAwardData<CorsairCounters>;
using WinBonusRewardData = CountedAwardData<WinBonusCounters>;

enum class DailyViewType { None, Seven, Thirty };

/// A set of daily gifts.
struct DailyGiftData {
    int Id = 0;
    DailyViewType ViewType{};
    MaxCounter DaysCounter;           // Days taken; its maximum is the number of gift days.
    ResetCounter RequirementCounter;  // Takes left today.
    std::vector<RewardPtr> Rewards;
    JSON_MEMBERS(Id, ViewType, DaysCounter, RequirementCounter, Rewards)

    /// Gives today's gift, or the last one once the days are beyond the list; with `commercial` twice, unless it is
    /// a ship. The day is used up even when the gift cannot be given.
    TransactionResult Take(PlayerData& player, bool commercial) const;
};

struct AwardsData {
    FreeGoldRewardData FreeGold;
    CommercialRewardData Commercial;
    DailyGiftData Daily;
    CorsairData Corsair7;
    CorsairData Corsair21;
    WinBonusRewardData WinBonus;
    JSON_MEMBERS(FreeGold, Commercial, Daily, Corsair7, Corsair21, WinBonus)
};

/// From the morale `Value` on, `Award` is added to a battle's multiplier.
struct StepAward {
    int Value = 0;
    double Award = 0;
    JSON_MEMBERS(Value, Award)
};

struct AwardParams {
    MultiplierAward Casual;
    MultiplierAward Commercial;
    MultiplierAward Premium;
    std::vector<StepAward> Morale;
    JSON_MEMBERS(Casual, Commercial, Premium, Morale)
};

/// What a battle pays without and with a premium account. The damage reward comes first in each.
struct BattleModeAwardsData {
    std::shared_ptr<const AndReward> Casual;
    std::shared_ptr<const AndReward> Premium;
    JSON_MEMBERS(Casual, Premium)
};

struct BattleAwardsData {
    BattleModeAwardsData Main;
    EffectPtr PremiumEffects;
    RewardPtr Special;
    std::vector<StepAward> Morale;
    JSON_MEMBERS(Main, PremiumEffects, Special, Morale)
};

struct MoravelBattleModeData : ::Contracts::BattleModeData {
    int Id = 0;
    BattleAwardsData Awards;
    JSON_DERIVED(::Contracts::BattleModeData, Id, Awards)
};

}  // namespace Moravel::Models
