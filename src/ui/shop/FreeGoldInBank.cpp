/*
 * Shows or hides the free gold entry by the views left, and runs the path from a click to the
 * reward. A finished video leads to a backend request for the gold, and the outcome of each step
 * goes to analytics.
 */
#include "ui/shop/FreeGoldInBank.h"

#include "backend/Backend.h"
#include "backend/BackendEx.h"
#include "backend/BackendServices.h"
#include "base/Log.h"
#include "core/boot/Boot.h"
#include "model/Names.h"
#include "model/rules/Price.h"
#include "model/rules/Reward.h"
#include "services/ExternalServices.h"
#include "services/ads/IAds.h"
#include "services/analytics/AnalyticsData.h"
#include "ui/UIServices.h"
#include "ui/battle_hud/UIAdditionalReward.h"
#include "ui/framework/UIRoot.h"
#include "ui/shop/UIBank.h"

namespace Quorvane {

void FreeGoldInBank::OnCreate() {
    button->Clicked.Add(this, &FreeGoldInBank::GetFreeGold);
}

// Asks only while the bank is showing and an auth controller exists. Check itself has no such
// conditions.
void FreeGoldInBank::CheckGold() {
    if (!Boot::Exists() || !UIServices::UI().Bank || !UIServices::UI().Bank->Showed()) return;
    if (!BackendServices::Backend().AuthController()) return;
    Check();
}

void FreeGoldInBank::Check() {
    // A failed request is only logged, so the entry stays as it was.
    UIAdditionalReward::RequestViews(
        Guard([this](const UIAdditionalReward::AdvDailyResponse& answer) { entry->SetActive(answer.Foo > 0); }),
        Guard([](const std::string& message) { Log::Error("fail {}", message); }));
}

void FreeGoldInBank::GetFreeGold() {
    const std::string name = GetNode().Name();
    // Built up front and captured by value, because the callbacks run later.
    const std::string place = name + " BankFreeGold";
    ExternalServices::Ads().ShowRewarded(Guard([name, place](AdShowResult result) {
        if (result != AdShowResult::Finished) return AnalyticsData::VideoAdsWatchResult(result, place, "no_reward", 0);
        BackendServices::Backend().RewardFreeGold([name, place, result](const Models::TransactionResult& taken) {
            const auto* gold = BackendEx::GetFreeGoldReward();
            if (!taken.Success || !gold || gold->Type != Models::RewardTypes::Money)
                return AnalyticsData::VideoAdsWatchResult(result, place, "no_reward", 0);
            // A gain is recorded as a negative price: a reward of 20 goes to ChangeMoney as -20,
            // while the video's result below reports 20.
            Models::MoneyPrice gained(gold->Kind, -gold->Value);
            gained.Type = Models::RewardTypes::Money;
            AnalyticsData::ChangeMoney("commercial_view/freeGold", "commercial_view", gained, name);
            AnalyticsData::VideoAdsWatchResult(result, place, "money", gold->Value);
        });
    }));
    Boot::WaitTime(2, *this, [this] { Check(); });
}

}  // namespace Quorvane
