#pragma once

#include "base/DateTime.h"
#include "model/rules/Price.h"
#include "model/rules/Reward.h"

namespace Moravel::Models {

struct OfferData {
    int Discount = 0;  // Only shown.
    PricePtr Price;
    RewardPtr Reward;
    JSON_MEMBERS(Discount, Price, Reward)

    TransactionResult Buy(PlayerData& player) const { return PayAndAward(Price, Reward, player); }
};

/// Who may see an offer. Money is in cents; a maximum of 0 means none.
struct OfferFilter {
    int MinMoneySpent = 0;
    int MaxMoneySpent = 0;
    int MinBattleAmount = 0;
    int MaxBattleAmount = 0;
    JSON_MEMBERS(MinMoneySpent, MaxMoneySpent, MinBattleAmount, MaxBattleAmount)

    bool CanShowOffer(const State::Player& player) const;
};

struct Offer {
    int Id = 0;
    OfferData Data;
    OfferFilter Filter;
    int Priority = 0;
    bool ShowOnStart = false;
    JSON_MEMBERS(Id, Data, Filter, Priority, ShowOnStart)

    virtual ~Offer() = default;
    virtual bool CanShowOffer(const PlayerData& player) const;
};

/// Open to everyone for `Duration` seconds from `StartTime`, and again after each `Cooldown`.
struct GlobalOffer : Offer {
    DateTime StartTime;
    int Duration = 0;
    int Cooldown = 0;
    JSON_DERIVED(Offer, StartTime, Duration, Cooldown)

    bool CanShowOffer(const PlayerData& player) const override;
    bool IsOfferActive(DateTime now) const;
    /// Moves `StartTime` to the round that is running or comes next.
    void Update(DateTime now) { StartTime = CurrentStart(now); }
    void OnRead() const;

private:
    DateTime CurrentStart(DateTime now) const;
};

struct PersonalOffer : Offer {
    int MaxShowAmount = 0;
    JSON_DERIVED(Offer, MaxShowAmount)
};

}  // namespace Moravel::Models
