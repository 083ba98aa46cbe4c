/*
 * Runs the classic daily window and the calendar that it opens. Init stores the popup data, shows
 * the current day's gift and sets the buttons; a press then takes the gift at once, or plays a
 * rewarded video first and takes it afterwards. While no video is ready, a routine waits for one
 * and sets the buttons again. The calendar gets the same data, builds boxes for the money and ship
 * gifts and marks them past, current or future. Days count from 0 in the popup data and from 1 in
 * the boxes.
 */
#include "ui/port/UIDailyPopup.h"

#include "backend/Backend.h"
#include "backend/BackendServices.h"
#include "base/Format.h"
#include "core/CoreServices.h"
#include "core/boot/Boot.h"
#include "core/localization/Localization.h"
#include "core/util/Utils.h"
#include "model/CommonData.h"
#include "model/data/MoravelData.h"
#include "model/rules/Reward.h"
#include "presentation/PresentationServices.h"
#include "presentation/views/ViewData.h"
#include "services/ExternalServices.h"
#include "services/ads/IAds.h"
#include "services/analytics/Analytics.h"
#include "services/analytics/AnalyticsData.h"
#include "ui/UIServices.h"
#include "ui/framework/PopupWindowService.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIRoot.h"
#include "ui/framework/UISound.h"
#include "ui/framework/rewards/IRewardView.h"
#include "ui/framework/widgets/UIExtensions.h"
#include "ui/shipyard/ShipParamsForUI.h"

namespace Quorvane {

namespace {

/// The price of a ship in the shipyard, which tells her price class; none for a ship that the shipyard does not sell.
Models::PricePtr ShipyardPrice(int shipId) {
    const Models::ShopItem* item = BackendServices::Backend().GetShipyardItemByShipId(shipId);
    return item ? item->Price : nullptr;
}

/// A gift's type and amount as the reports and the ship popup take them; empty and 0 for one that cannot be shown.
std::pair<std::string, int> TypeAndValue(const Models::Reward* reward) {
    const auto* view = ViewOf(reward);
    return view ? std::pair{view->GetType(), view->GetValue()} : std::pair{std::string(), 0};
}

}  // namespace

// The classic window

void UIDailyPopup::OnCreate() {
    UIManager& manager = UIServices::UIManager();
    const auto back = [this] {
        Close();
        UISound::Post("UI_ClickBack");
    };
    manager.Bind(_buttonBack, UIEnums::UIDailyPopup_BackButton, back);
    manager.Bind(_buttonClose, UIEnums::UIDailyPopup_CloseButton, back);
    manager.Bind(_buttonTakeReward, UIEnums::UIDailyPopup_OnTake, [this] { OnTake(); });
    manager.Bind(_buttonTakeRewardX2, UIEnums::UIDailyPopup_OnTakeX2, [this] { OnTakeX2(); });
    manager.Bind(_buttonInfo, UIEnums::UIDailyPopup_OpenCalendar, [this] { OpenCalendar(); });
}

void UIDailyPopup::OnDestroy() {
    // The manager may be absent when the window is destroyed, so it is looked up and tested first.
    if (UIManager* manager = CoreServices::Find<UIManager>()) {
        // These must stay the same keys that OnCreate binds; a new button needs an entry in both
        // places.
        for (const UIEnums key :
             {UIEnums::UIDailyPopup_BackButton, UIEnums::UIDailyPopup_CloseButton, UIEnums::UIDailyPopup_OnTake,
              UIEnums::UIDailyPopup_OnTakeX2, UIEnums::UIDailyPopup_OpenCalendar}) {
            manager->UnBind(key);
        }
    }
}

void UIDailyPopup::Init(const DailyPopupData& data) {
    // Kept whole, because the buttons are set again once a video is ready and the calendar needs
    // the same data.
    _data = data;
    _currentDay = data.currentDay;
    ShowReward(_currentDay);
    SetButtons(_currentDay, data.showToday);
}

void UIDailyPopup::Hide() {
    // The wait for a video is of no use once the window is gone.
    _adsWait.Stop();
    GetNode().Destroy();
}

const Models::Reward* UIDailyPopup::RewardOfDay(int day) const {
    // The window shows, doubles and takes the player's own gift, whatever the awards' default gift holds.
    const auto& rewards = _data.daily.Rewards;
    // The signed size lets a negative day be compared correctly. The pointer belongs to _data, so
    // it must not outlive it; a day outside the gift gives null.
    return day >= 0 && day < std::ssize(rewards) ? rewards[day].get() : nullptr;
}

void UIDailyPopup::ShowReward(int day) {
    // Day 0 is shown as 1, and day 6 as 7.
    _dayNumberTag->SetText(Loc("daily_day_number", day + 1));
    const Models::Reward* reward = RewardOfDay(day);
    // At most one of the two flags holds. With neither, as for a missing reward or another type,
    // the pictures stay hidden and the description is emptied.
    const bool money = reward && reward->Type == "money";
    const bool ship = reward && reward->Type == "ship";
    _moneyRewardImage->GetNode().SetActive(money);
    _shipRewardImage->GetNode().SetActive(ship);
    _shipRewardCategory->GetNode().SetActive(ship);
    _shipRewardRank->GetNode().SetActive(ship);
    if (money) {
        const auto& view = *reward->As<IRewardView>();
        _moneyRewardImage->SetSprite(PresentationServices::ViewData().GetNamedIcon(view.GetKind()));
        _rewardDescription->SetText(Format(MoneyRewardDescriptionFormat, view.GetValue(),
                                           ShipParamsForUI::GetNounPluralForMoneyKind(view.GetKind())));
    } else if (ship) {
        const int shipId = reward->As<IRewardView>()->GetValue();
        const Models::MoravelData* data = BackendServices::CommonData().GetShipDataSafe(shipId);
        _shipRewardImage->SetSprite(PresentationServices::ViewData().ShipSpecialIcon(shipId));
        // Without data for the ship the rank is blank and the category picture is left as it was;
        // her icon, name and colour are still set.
        _shipRewardRank->SetText(data ? Utils::ArabicNumToRomanText(data->Rank) : std::string());
        if (data) _shipRewardCategory->SetSprite(PresentationServices::ViewData().ShipType(data->Category).right);
        _rewardDescription->SetText(BackendServices::Backend().GetShipName(shipId));
        // Rank, category and name share the colour of the ship's price class, which is found
        // through her price in the shipyard.
        const Color color = PresentationServices::ViewData().ShipRarityColors.GetColorByPrice(ShipyardPrice(shipId));
        for (Graphic* tinted : std::initializer_list<Graphic*>{_shipRewardRank.Get(), _shipRewardCategory.Get(),
                                                               _rewardDescription.Get()}) {
            tinted->SetColor(color);
        }
    } else {
        _rewardDescription->SetText({});
    }
}

void UIDailyPopup::SetButtons(int day, bool showToday) {
    const Models::Reward* reward = RewardOfDay(day);
    bool doubling = false;
    if (ExternalServices::Ads().IsReadyRewarded()) {
        // Doubling needs a video that is ready, a gift that can be taken today and a reward other
        // than a ship.
        doubling = showToday && reward && reward->Type != "ship";
    } else {
        // The previous wait is stopped before a new one starts, so repeated calls do not pile up
        // routines.
        _adsWait.Stop();
        _adsWait = StartRoutine(WaitForVideo(*this));
    }
    _buttonTakeReward->GetNode().SetActive(showToday);
    _rewardDisabled->SetActive(!showToday);
    _buttonTakeRewardX2->GetNode().SetActive(doubling);
    _rewardX2Disabled->SetActive(!doubling);
}

Routine UIDailyPopup::WaitForVideo(Ref<UIDailyPopup> window) {
    co_await Wait::Until([] { return ExternalServices::Ads().IsReadyRewarded(); });
    // The window may have gone during the wait, so the reference is tested before use. The buttons
    // are then worked out afresh from the stored day, which lets the doubling button appear.
    if (window) window->SetButtons(window->_currentDay, window->_data.showToday);
}

void UIDailyPopup::Take(bool adsWatched, std::function<void(const Models::TransactionResult&)> then) {
    UIExtensions::SendUpDateDailyEvent();
    // Read before the window closes, since the reply below needs them and may come later.
    const auto [type, value] = TypeAndValue(RewardOfDay(_currentDay));
    UIServices::DailyAwardService().TakeTodayReward(
        _currentDay, GetNode().Name(),
        [type, value, then = std::move(then)](const Models::TransactionResult& result) {
            if (result.Success && type == "ship") UIServices::UI().ShowShipBuyedPopup(value);
            if (then) then(result);
        },
        adsWatched);
    // The window closes without waiting for the reply.
    Close();
    UISound::Post("UI_ClickBuy");
}

void UIDailyPopup::OnTake() {
    Take(false, nullptr);
}

void UIDailyPopup::OnTakeX2() {
    // Read before the video is shown, because showing it can use up the one that was ready. The
    // value goes to the award service as adsWatched.
    const bool ready = ExternalServices::Ads().IsReadyRewarded();
    const std::string name = GetNode().Name();
    ExternalServices::Ads().ShowRewarded(Guard([this, ready, name](AdShowResult result) {
        // A video that did not finish is reported with no reward. Nothing is taken, and this path
        // leaves the window open for another try.
        if (result != AdShowResult::Finished) {
            AnalyticsData::VideoAdsWatchResult(result, name, "no_reward", 0);
            return;
        }
        // Copied for the report, which is sent from the award service's reply, when the window may
        // already be closed.
        const auto [type, value] = TypeAndValue(RewardOfDay(_currentDay));
        Take(ready, [result, name, type, value](const Models::TransactionResult&) {
            AnalyticsData::VideoAdsWatchResult(result, name, type, value);
        });
    }));
}

void UIDailyPopup::OpenCalendar() {
    PopupWindowService& popups = UIServices::PopupWindowService();
    popups.ShowPopup(_dailyPanel, _data, true);
    // Copied before Close, because _data goes with the window. The calendar is requested first,
    // then this window closes and a new one is requested with the same data.
    const DailyPopupData data = _data;
    Close();
    Boot::StartCoRoutine(popups.ShowPopup<UIDailyPopup>(TemplatePath, data, true));
}

// The calendar

void DailyBoxBase::UpdateCurrentDay(int currentDay) {
    // Exactly one of the three marks is on. With current day 3, box 2 is past, box 3 is current,
    // and box 4 is future and shaded.
    _pastDay->SetActive(_day < currentDay);
    _currentDay->SetActive(_day == currentDay);
    _futureDay->SetActive(_day > currentDay);
    _dayShadow->SetActive(_day > currentDay);
    // White is set explicitly as well, because the panel updates a box more than once and an
    // earlier colour must not linger.
    _awardDay->SetColor(_day < currentDay ? _pastDayNumberColor : Color(1, 1, 1, 1));
}

void DailyAwardsBox::Init(const Models::Reward& reward, int day) {
    // Counts from 1 and must be set before UpdateCurrentDay, which compares it with the current
    // day.
    _day = day;
    const auto& view = *reward.As<IRewardView>();
    _rewardIcon->SetSprite(PresentationServices::ViewData().GetNamedIcon(view.GetKind()));
    _rewardAmount->SetText(ToText(view.GetValue()));
    _awardDay->SetText(ToText(day));
}

void DailyAwardsBox::UpdateCurrentDay(int currentDay) {
    DailyBoxBase::UpdateCurrentDay(currentDay);
    // Adds the amount's highlight to the shared marks, and takes it away again when the box is not
    // the current day.
    _rewardAmount->SetColor(_day == currentDay ? _presentRewardAmountColor : Color(1, 1, 1, 1));
}

void UIDailyAwardShipBox::Init(const Models::Reward& reward, int day) {
    _day = day;
    const int shipId = reward.As<IRewardView>()->GetValue();
    _shipImage->SetSprite(PresentationServices::ViewData().ShipSpecialIcon(shipId));
    const Models::MoravelData* data = BackendServices::CommonData().GetShipDataSafe(shipId);
    const ShipRarityColors& rarity = PresentationServices::ViewData().ShipRarityColors;
    // The shipyard price decides both the backing picture here and the colour of the rank,
    // category and name below.
    _shipRarityBack->SetSprite(rarity.GetSpriteByPrice(ShipyardPrice(shipId)));
    const Color color = rarity.GetColorByPrice(ShipyardPrice(shipId));
    _shipRank->SetText(data ? PresentationServices::ViewData().RankToString(data->Rank) : std::string());
    // Without data the layout's category picture stays and the rank is blank.
    if (data) _shipCategoryIcon->SetSprite(PresentationServices::ViewData().ShipType(data->Category).right);
    _shipName->SetText(BackendServices::Backend().GetShipName(shipId));
    for (Graphic* tinted : std::initializer_list<Graphic*>{_shipRank.Get(), _shipCategoryIcon.Get(), _shipName.Get()}) {
        tinted->SetColor(color);
    }
    _awardDay->SetText(ToText(day));
}

void UIDailyPanel::OnDestroy() {
    if (UIManager* manager = CoreServices::Find<UIManager>()) {
        // These keys are bound in Init, unlike those of the daily window, which are bound in
        // OnCreate.
        manager->UnBind(UIEnums::UIDailyPanel_BackButton);
        manager->UnBind(UIEnums::UIDailyPanel_CloseButton);
    }
}

bool UIDailyPanel::CheckDay() {
    Analytics& analytics = ExternalServices::Analytics();
    // A negative day is reported and corrected to 0 in the field itself, so the rest of the panel
    // goes on with the first day.
    if (_curDay < 0) {
        Log::Error("Current day = {} less than 0!", _curDay);
        analytics.DebugEvent("daily_DayIsLessThanZero", "currentDay", ToText(_curDay));
        analytics.ForceSend();
        _curDay = 0;
    }
    // The size becomes a signed number before the subtraction, so an empty gift gives -1 instead
    // of wrapping round. Even day 0 is then beyond the last day and the check fails.
    const int last = static_cast<int>(_data.daily.Rewards.size()) - 1;
    if (_curDay > last) {
        analytics.DebugEvent("daily_DayIsMoreThanAmount", {{"currentDay", ToText(_curDay)}, {"rewards_amount", last}});
        analytics.ForceSend();
        return false;
    }
    return true;
}

void UIDailyPanel::Init(const DailyPopupData& data) {
    _boxList.clear();
    const auto back = [this] {
        Close();
        UISound::Post("UI_ClickBack");
    };
    UIServices::UIManager().Bind(buttonBack, UIEnums::UIDailyPanel_BackButton, back);
    UIServices::UIManager().Bind(buttonClose, UIEnums::UIDailyPanel_CloseButton, back);
    _data = data;
    _curDay = data.currentDay;
    Log::Info("{} OnSpawn: current day = {}", GetNode().Name(), _curDay);
    // The check reads _data and _curDay, so both are set above it. A day beyond the gift closes
    // the panel before a box is made.
    if (!CheckDay()) return Close();

    for (int i = 0; i < std::ssize(_data.daily.Rewards); ++i) {
        const Models::Reward& reward = *_data.daily.Rewards[i];
        const int day = i + 1;
        // The box that ends a week is long: indexes 6 and 13 are days 7 and 14.
        const bool longBox = day % 7 == 0;
        // A reward of another type gets no box, so the list can be shorter than the gift and its
        // positions are not day numbers.
        if (reward.Type == "money") {
            auto& box =
                (longBox ? _dailyAwardLongBox : _dailyAwardBox).Instantiate(_gridDaily.Get()).Require<DailyAwardsBox>();
            box.Init(reward, day);
            box.UpdateCurrentDay(_curDay);
            // The list only points at the box, which lives on its node in the grid.
            _boxList.push_back(&box);
        } else if (reward.Type == "ship") {
            auto& box = (longBox ? _dailyAwardShipLongBox : _dailyAwardShipBox)
                            .Instantiate(_gridDaily.Get())
                            .Require<UIDailyAwardShipBox>();
            box.Init(reward, day);
            box.UpdateCurrentDay(_curDay);
            _boxList.push_back(&box);
        }
    }
    if (CheckDay()) {
        // This pass sets the final marks over those from the loop. The boxes count from 1 and
        // _curDay from 0, so a current day of 2 marks box 3 as current and boxes 1 and 2 as past.
        for (IDailyAwardBox* box : _boxList) box->UpdateCurrentDay(_curDay + 1);
    }
}

}  // namespace Quorvane
