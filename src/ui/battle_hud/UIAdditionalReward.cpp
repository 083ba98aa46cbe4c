/*
 * Offers extras after a battle in return for a rewarded video. OnShow either leaves at once or
 * asks the backend for the views left, and ShowViews turns the answer into the count and the
 * buttons. The three Click methods go through Offer, which plays a video, or spends one already
 * watched, before it runs the grant. _currentViews decides whether anything can be taken and
 * _adShownAlready which set of buttons shows, so SetButtons has to run after either changes.
 */
#include "ui/battle_hud/UIAdditionalReward.h"

#include "backend/ApiController.h"
#include "backend/Backend.h"
#include "backend/BackendEx.h"
#include "backend/BackendServices.h"
#include "backend/ReadAnswer.h"
#include "base/Strings.h"
#include "battle/BattleRewards.h"
#include "battle/BattleServices.h"
#include "battle/Match.h"
#include "core/CoreServices.h"
#include "core/boot/Boot.h"
#include "core/events/EventsManager.h"
#include "core/localization/Localization.h"
#include "model/Names.h"
#include "services/ExternalServices.h"
#include "services/ads/IAds.h"
#include "services/analytics/AnalyticsData.h"
#include "services/tutorial/ITutorialHandler.h"
#include "ui/UIServices.h"
#include "ui/framework/UIRoot.h"
#include "ui/framework/UISound.h"
#include "ui/framework/widgets/SetVisible.h"
#include "ui/shop/UIChestView.h"

namespace Quorvane {

namespace {

constexpr char ForcedVideo[] = "ForcedVideoAd";
// Inclusive: a player with 9 battles still gets the unasked video, one with 10 does not.
constexpr int LastBattleWithForcedVideo = 9;

struct ViewsAnswer {
    int AdvDailyViews = 0;
    JSON_MEMBERS(AdvDailyViews)
};

std::string Highlighted(const std::string& text) {
    return "<color=#FFC55D>" + text + "</color>";
}

}  // namespace

void UIAdditionalReward::RequestViews(std::function<void(const AdvDailyResponse&)> onAnswer,
                                      std::function<void(const std::string&)> onFailure) {
    const auto pass = [onAnswer](const ViewsAnswer& answer) { onAnswer({answer.AdvDailyViews}); };
    // The same onFailure goes to the request and to the reading of its answer, so the caller
    // handles errors in one place.
    BackendServices::Backend().Api().SendPost(CoreServices::BackendServer() + "api/player/adv", "",
                                              ReadAnswer<ViewsAnswer>(pass, onFailure), onFailure);
}

void UIAdditionalReward::OnSpawn() {
    closeButton->Clicked.Add(this, &UIAdditionalReward::GoToMenu);
    BattleServices::Match().StartMatch.Add(*this, [this] { isTakedX2 = false; });
}

void UIAdditionalReward::OnShow() {
    CloseAllRewardsView();
    // Cleared before the early exit below, so a screen that is skipped cannot leave an earlier
    // battle's doubling in force.
    isTakedX2 = false;
    const bool inTutorial = CoreServices::Require<ITutorialHandler>().IsActive();
    if (inTutorial || !ExternalServices::Ads().IsReadyRewarded()) return GoToMenu();

    const int battles = BackendServices::Backend().Battles();
    const bool hasPaid = BackendEx::WasRealMoneySpent();
    Log::Info("App.TutorialHandler.IsActive = {}, App.Backend.Battles = {}, BackendEx.WasRealMoneySpent = {}",
              ToText(inTutorial), battles, ToText(hasPaid));
    if (battles <= LastBattleWithForcedVideo && !hasPaid && !_adShownAlready) {
        // The callback comes when the video ends, while the rest of OnShow carries on. The views
        // may have arrived by then, so the buttons are set again to swap the two sets.
        ShowVideo(ForcedVideo, [this] {
            _adShownAlready = true;
            SetButtons();
        });
    }
    RefreshViews();
    FillOfferTexts();
    UISound::Post("UI_WindowOpen");
}

void UIAdditionalReward::GoToMenu() {
    // A video that was watched but not exchanged for an extra is still reported, as one without a
    // reward. The exchange also stops it from counting on the next visit.
    if (std::exchange(_adShownAlready, false)) ReportWatched(ForcedVideo, "no_reward", 0);
    CoreServices::EventsManager().Raise(EventLogic::SkipAdditionalReward);
    UISound::Post("UI_ClickBack");
}

void UIAdditionalReward::CloseAllRewardsView() {
    moneyRewardView->SetActive(false);
    x2RewardView->SetActive(false);
    UISound::Post("UI_ClickBack");
}

void UIAdditionalReward::ClickX2() {
    Offer("ClickX2", [this](const std::string& choice) {
        // Set within the grant, so that the refresh which Offer starts afterwards already sees the
        // doubling and holds back its view.
        isTakedX2 = true;
        BattleServices::Match().KeepDoubledReward();
        x2RewardView->SetActive(true);
        ReportWatched(choice, "x2", 0);
    });
}

void UIAdditionalReward::ClickGold() {
    Offer("ClickGold", [this](const std::string& choice) { TakeFreeGold(choice); });
}

void UIAdditionalReward::ClickSilverChest() {
    Offer("SilverChest", [this](const std::string& choice) {
        UIServices::UI().ChestView->Init(ChestsType::silver, true, true);
        UIServices::UI().ChestView->Show();
        ReportWatched(choice, "SilverChest", 1);
    });
}

void UIAdditionalReward::Offer(const std::string& choice, const Grant& grant) {
    UISound::Post("UI_ClickAd");
    if (!CanTake()) return;
    // Captures the grant by value, because the video ends long after this call has returned and
    // its reference parameters are gone.
    const auto take = [this, grant](const std::string& video) {
        grant(video);
        // The backend may count the view only once the extra has been paid, so it is asked twice.
        if (video == "ClickGold") {
            // Lowers the count at once, say from 3 to 2, so that CanTake is right during the two
            // seconds before the backend is asked.
            _currentViews = std::max(_currentViews - 1, 0);
            return RefreshViewsAfter(2);
        }
        RefreshViewsAfter(3);
        RefreshViews();
    };
    // Clears the flag before granting: the unasked video pays for one extra, and the next one
    // needs a video of its own.
    if (std::exchange(_adShownAlready, false)) return take(ForcedVideo);
    ShowVideo(choice, [take, choice] { take(choice); });
}

void UIAdditionalReward::ShowVideo(const std::string& choice, std::function<void()> onFinished) {
    ExternalServices::Ads().ShowRewarded(Guard([this, choice, onFinished](AdShowResult result) {
        // A finished video is not reported here, because what it earned is known only to the
        // callback. Any other result is reported at once, and the extra is not granted.
        if (result == AdShowResult::Finished) return onFinished();
        AnalyticsData::VideoAdsWatchResult(result, GetNode().Name() + " " + choice, "no_reward", 0);
    }));
    UISound::Post("UI_ChestReward");
}

void UIAdditionalReward::TakeFreeGold(const std::string& choice) {
    UISound::Post("UI_ClicButton");
    BackendServices::Backend().RewardFreeGold(Guard([this, choice](const Models::TransactionResult& result) {
        if (!result.Success) return;
        // The payment has succeeded by now, so the confirmation shows even if the reward's
        // description below is not found; just the analytics are left out then.
        moneyRewardView->SetActive(true);
        const auto* gold = BackendEx::GetFreeGoldReward();
        if (!gold) return;
        // The amount is negated because a price counts what the player spends: a gain of 50 is
        // recorded as a price of -50.
        const Models::MoneyPrice income(gold->Kind, -gold->Value);
        AnalyticsData::ChangeMoney("commercial_view/freeGold", "commercial_view", income, GetNode().Name());
        ReportWatched(choice, gold->Type, gold->Value);
    }));
}

void UIAdditionalReward::ReportWatched(const std::string& choice, const std::string& rewardType, int value) const {
    AnalyticsData::VideoAdsWatchResult(AdShowResult::Finished, GetNode().Name() + " " + choice, rewardType, value);
}

void UIAdditionalReward::RefreshViews() {
    RequestViews(Guard([this](const AdvDailyResponse& answer) { ShowViews(answer.Foo); }),
                 Guard([this](const std::string& error) {
                     Log::Error("fail {}", error);
                     // Keeps asking at half-second intervals until an answer arrives; until then
                     // the count and the buttons stay as they were.
                     RefreshViewsAfter(0.5f);
                 }));
}

void UIAdditionalReward::RefreshViewsAfter(float seconds) {
    Boot::WaitTime(seconds, *this, [this] { RefreshViews(); });
}

void UIAdditionalReward::ShowViews(int available) {
    // The doubled reward spends its view when the result is paid, after this screen: until then the backend counts
    // that view as left, and another extra would take it from under the doubling.
    _currentViews = std::max(available - (isTakedX2 ? 1 : 0), 0);
    // The doubling can be taken once per battle, so its offer goes away as soon as it has been.
    x2Offer->SetActive(!isTakedX2);
    SetButtons();
    everyBattlePlusOneView->SetText(Strings::Replace(Loc("every_battle_plus_view"), "+1", Highlighted("+1")));
    views->SetText(Loc("views") + Highlighted(Format(" {0} / {1}", _currentViews, VIEWS_CAP)));
}

void UIAdditionalReward::SetButtons() {
    Log::Info("checking buttons, this.adShownAlready = {}", ToText(_adShownAlready));
    // At most one of the two sets is visible, and neither when no views are left, even if the
    // unasked video has been watched.
    for (const auto& button : buttons) SetVisible(button, CanTake() && !_adShownAlready);
    for (const auto& button : freeButtons) SetVisible(button, CanTake() && _adShownAlready);
}

// Runs the reward calculation twice, plain and doubled, and shows both results side by side, so
// the player sees what the video would add.
void UIAdditionalReward::FillOfferTexts() {
    struct Amounts {
        int silver = 0, experience = 0;
    };
    // Doubled as the reward is paid: the rounding comes after the doubling, so that is not twice the plain amount.
    const auto amounts = [](bool doubled) {
        const Match& match = BattleServices::Match();
        // Optionals tell a reward not yet found from one of 0: the first silver and the first
        // experience entry count, later ones are passed over, and a missing one shows as 0.
        std::optional<int> silver, experience;
        for (const auto& reward :
             BackendEx::CalcRewards(match.Damage(), match.Kills(), match.OverridedMode(), doubled)) {
            const auto* money = reward->As<Models::MoneyReward>();
            const auto* learning = reward->As<Models::ExperienceReward>();
            if (!silver && money && money->Kind == Models::MoneyKinds::Silver) silver = money->Value;
            if (!experience && learning) experience = learning->Value;
        }
        return Amounts{silver.value_or(0), experience.value_or(0)};
    };
    const Amounts plain = amounts(false), doubled = amounts(true);
    const auto show = [](int amount, int twice, Text& offer, Text& confirmation) {
        // Amounts of 120 and 241 read 120(241) on the offer, with the bracket highlighted, and 241
        // on the confirmation.
        offer.SetText(std::to_string(amount) + Highlighted(Format("({0})", twice)));
        confirmation.SetText(std::to_string(twice));
    };
    show(plain.silver, doubled.silver, *x2Silver, *silverOnRewardView);
    show(plain.experience, doubled.experience, *x2Exp, *expOnRewardView);
}

}  // namespace Quorvane
