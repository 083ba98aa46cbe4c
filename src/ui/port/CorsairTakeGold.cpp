/*
 * Shows the gold of a running corsair patent for today and collects it from the backend. The
 * texts' templates are loaded on show, and InitCorsairTakeGoldFunc fills them in and builds the
 * strip of days, so the templates must be there before it runs. TakeItFunc sends the award's name
 * to the backend, and its callback closes the window and reports the money gained.
 */
#include "ui/port/CorsairTakeGold.h"

#include "backend/Backend.h"
#include "backend/BackendServices.h"
#include "backend/actions/Actions.h"
#include "base/Format.h"
#include "core/boot/Boot.h"
#include "core/localization/Localization.h"
#include "model/CommonData.h"
#include "model/rules/Price.h"
#include "services/analytics/AnalyticsData.h"
#include "ui/UIServices.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/rewards/IRewardView.h"
#include "ui/framework/widgets/Tapper.h"

namespace Quorvane {

namespace {

// Gives the settings of a patent, the same for every player. There are none for notHave, so
// callers must sort that case out first.
const Models::CorsairData& PatentData(CorsairPatent type) {
    const auto& awards = BackendServices::CommonData().Awards;
    switch (type) {
        case CorsairPatent::longPeriod: return awards.Corsair21;
        case CorsairPatent::shortPeriod: return awards.Corsair7;
        case CorsairPatent::notHave: break;
    }
    throw std::invalid_argument("No corsair patent of that kind");
}

// Gives the player's own state of the patent. Any kind but longPeriod is answered with the short
// one's.
const Models::CorsairPatentState& PatentState(CorsairPatent type) {
    const auto& awards = BackendServices::Backend().Player().Awards;
    return type == CorsairPatent::longPeriod ? awards.Corsair21 : awards.Corsair7;
}

}  // namespace

void CorsairDailyBox::OnCreate() {
    activeIcon->GetNode().SetActive(false);
    dark->GetNode().SetActive(false);
}

// Places five days so that today stands in the middle, except near either end. Days count from 0
// and labels from 1, so start + highlighted is always day + 1. With 7 days, last is 6: day 1 gives
// {1, 1}, day 3 gives {2, 2} with labels 2 to 6, and day 6 gives {3, 4} with labels 3 to 7.
CorsairTakeGold::Strip CorsairTakeGold::StripFor(int day, int last) {
    if (day < 3) return {1, day};
    if (day <= last - 2) return {day - 1, 2};
    return {last - 3, day + 4 - last};
}

void CorsairTakeGold::OnCreate() {
    Boot::Localization().OnChanged.Add(this, &CorsairTakeGold::RefreshLocalization);
}

void CorsairTakeGold::OnShow() {
    RefreshLocalization();
    UIServices::UIManager().Bind(backButton, UIEnums::CorsairTakeGold_CleanPopUp, [this] { BaseUI::Hide(); });
    UIServices::UIManager().Bind(takeItButton, UIEnums::CorsairTakeGold_TakeItFunc, [this] { TakeItFunc(); });
}

void CorsairTakeGold::OnHide() {
    // Undoes the bindings of OnShow, which makes them anew each time the window is shown.
    UIServices::UIManager().UnBind(UIEnums::CorsairTakeGold_CleanPopUp);
    UIServices::UIManager().UnBind(UIEnums::CorsairTakeGold_TakeItFunc);
}

// Only stores the templates; texts already on screen change when InitCorsairTakeGoldFunc next
// formats them.
void CorsairTakeGold::RefreshLocalization() {
    descriptionLoc = Loc("patent_gold_description");
    dayLoc = Loc("patent_gold_day");
    dayOfDaysLoc = Loc("patent_gold_day_of_days");
}

void CorsairTakeGold::InitCorsairTakeGoldFunc(CorsairPatent typeOfPatent) {
    currentType = typeOfPatent;
    if (typeOfPatent == CorsairPatent::notHave) {
        maxDays = 0;
    } else {
        const Models::CorsairData& data = PatentData(typeOfPatent);
        const int days = data.Counters.Amount.Maximum;
        // The index of the last day, not their number: 7 days give 6.
        maxDays = days - 1;
        const auto* view = ViewOf(data.Reward);
        goldAmount = view ? view->GetValue() : 0;
        // The state's Amount falls as days pass. With 7 days and an Amount of 5 the current day is
        // 2, shown as day 3 of 7.
        currentDay = days - PatentState(typeOfPatent).Amount;
    }
    descriptionText->SetText(Format(descriptionLoc, goldAmount));
    dayOfDaysText->SetText(Format(dayOfDaysLoc, currentDay + 1, maxDays + 1));

    const Strip strip = StripFor(currentDay, maxDays);
    // Removes the boxes of an earlier call, which would otherwise stay beside the new five.
    dailyFrame->DestroyChildren();
    for (int i = 0; i < 5; ++i) {
        auto& box = corsairDailyBox.Instantiate(dailyFrame.Get()).Require<CorsairDailyBox>();
        box.dayText->SetText(Format(dayLoc, strip.start + i));
        box.activeIcon->GetNode().SetActive(i == strip.highlighted);
        box.dark->GetNode().SetActive(i > strip.highlighted);
        box.canvasGroup->alpha = i > strip.highlighted ? 0.7f : 1;
    }
}

void CorsairTakeGold::TakeItFunc() {
    // Fixed here and captured by value, so the answer is handled for the patent that was asked for
    // even if currentType has changed since.
    const bool shortPatent = currentType == CorsairPatent::shortPeriod;
    const std::string award = shortPatent ? "corsair7" : "corsair21";
    TakeRewardAction(award, BackendServices::PlayerData())
        .Execute(BackendServices::Backend(), Guard([this, award, shortPatent](const Models::TransactionResult& result) {
                     if (shortPatent) {
                         Log::Info("{} TakeItFunc Corsair7: result = {}, message = {}", GetNode().Name(),
                                   result.Success, result.Message);
                     } else {
                         Log::Info("{} TakeItFunc Corsair21: result = {}, message = {}", GetNode().Name(),
                                   result.Success, result.Message);
                     }
                     // The window closes on a refusal too; only the money report below depends on
                     // success.
                     BaseUI::Hide();
                     if (!result.Success) return;
                     const auto& data = BackendServices::CommonData().Awards;
                     const auto& reward = shortPatent ? data.Corsair7.Reward : data.Corsair21.Reward;
                     const auto* view = ViewOf(reward);
                     if (view && view->GetType() == "money") {
                         // The amount is negated because a price is what the player pays: a gain
                         // of 100 is reported as -100.
                         AnalyticsData::ChangeMoney(
                             award, award, Models::MoneyPrice(view->GetKind(), -view->GetValue()), GetNode().Name());
                     }
                 }),
                 true);
}

}  // namespace Quorvane
