/*
 * Decides when the daily gift window opens and carries out the taking of its rewards. A loaded bay
 * or a started game leads to CheckDaily, which looks up the player's gift and today's reward and
 * then shows the window, taking the reward first when the player cannot receive it. The window
 * pauses an active tutorial, and the message of its closing resumes it. TakeTodayReward checks the
 * day, sends the action through TakeReward and reports the result to the analytics and the caller.
 */
#include "ui/port/DailyAwardService.h"

#include "backend/Backend.h"
#include "backend/BackendServices.h"
#include "backend/actions/Actions.h"
#include "base/Format.h"
#include "core/CoreServices.h"
#include "core/boot/Boot.h"
#include "core/events/Messages.h"
#include "core/events/Messenger.h"
#include "model/CommonData.h"
#include "model/json/Json.h"
#include "model/rules/Price.h"
#include "presentation/PresentationServices.h"
#include "presentation/views/ViewData.h"
#include "services/ExternalServices.h"
#include "services/analytics/Analytics.h"
#include "services/analytics/AnalyticsData.h"
#include "services/tutorial/ITutorialHandler.h"
#include "services/tutorial/ITutorialProgress.h"
#include "ui/UIServices.h"
#include "ui/framework/PopupWindowService.h"
#include "ui/framework/rewards/IRewardView.h"
#include "ui/port/DailySevenPopup.h"
#include "ui/port/UIDailyPopup.h"

namespace Quorvane {

namespace {

// Holds the gift back only while a tutorial is active and the step CanShowAfterStep has not been
// passed; with no tutorial handler nothing is held.
bool TutorialHolds() {
    const auto* tutorial = CoreServices::Find<ITutorialHandler>();
    return tutorial && tutorial->IsActive() &&
           !CoreServices::Require<ITutorialProgress>().IsStepPasssed(
               static_cast<TutorialEnums>(DailyAwardService::CanShowAfterStep));
}

}  // namespace

void DailyAwardService::Init() {
    auto& bus = Messenger::Common();
    bus.Subscribe<BayLoaded>(*this, [this](const BayLoaded&) { CheckDaily(); });
    bus.Subscribe<GameStarted>(*this, [this](const GameStarted&) { CheckDaily(); });
    bus.Subscribe<PopupClosedMessage>(*this,
                                      [this](const PopupClosedMessage& closed) { OnPopupClosed(closed.popupType); });
}

// Finds the gift whose id the player's progress names. Answers null, with an error in the log,
// before a user is there or when no gift has that id, so every caller has to check. The pointer
// leads into the common data and is not the caller's to keep or free.
const Models::DailyGiftData* DailyAwardService::GetDailyData() const {
    const Backend* backend = CoreServices::Find<Backend>();
    if (!backend || !backend->PlayerData().HasUser()) {
        Log::Error("Don't have daily progress");
        return nullptr;
    }
    const int dailyId = backend->Player().Awards.Daily.DailyId;
    const auto& gifts = BackendServices::CommonData().DailyAwards;
    const auto gift = std::ranges::find(gifts, dailyId, &Models::DailyGiftData::Id);
    if (gift == gifts.end()) {
        Log::Error("Doesn't have daily with id {}", dailyId);
        return nullptr;
    }
    return &*gift;
}

// Answers null when there is nothing to take now, because the requirement's counter is not above
// zero or the days have run out.
Models::RewardPtr DailyAwardService::GetTodayReward(const Models::DailyGiftData& daily,
                                                    const Models::PlayerData& player) {
    if (daily.RequirementCounter.GetValue(player) <= 0) return nullptr;
    const int day = daily.DaysCounter.GetValue(player);
    // Days count from 0, so a Maximum of 7 allows days 0 to 6. The second test guards the index
    // below when the table holds fewer rewards than that.
    if (day >= daily.DaysCounter.Maximum || day >= std::ssize(daily.Rewards)) return nullptr;
    return daily.Rewards[day];
}

void DailyAwardService::CheckDaily() {
    if (TutorialHolds()) return;
    const Models::DailyGiftData* daily = GetDailyData();
    if (!daily) return;
    Models::PlayerData& player = BackendServices::PlayerData();
    const Models::RewardPtr reward = GetTodayReward(*daily, player);
    if (!reward) return;
    // Can tells whether the player may receive this reward; if so, taking it is left to the
    // window.
    if (reward->Can(player)) return ShowDaily(*daily);

    // A ship that the player owns already: the day is used up all the same, and then shown as taken.
    TakeReward(*daily, Guard([this, gift = *daily](const Models::TransactionResult&) { ShowDaily(gift); }), false);
}

void DailyAwardService::ShowDaily() {
    if (const Models::DailyGiftData* daily = GetDailyData()) ShowDaily(*daily);
}

void DailyAwardService::ShowDaily(const Models::DailyGiftData& daily) {
    Log::Info("ShowDaily: {}", Json::Serialize(daily));
    const std::string path = PresentationServices::ViewData().GetPathToDaily(daily.ViewType);
    if (path.empty()) {
        Log::Error("No daily window for type {}!", EnumName(daily.ViewType));
        return;
    }
    // Comes after the path check, since without a window no closing message would come to resume
    // the tutorial.
    if (auto* tutorial = CoreServices::Find<ITutorialHandler>(); tutorial && tutorial->IsActive())
        tutorial->SetPaused(true);

    const Models::PlayerData& player = BackendServices::PlayerData();
    const Models::RewardPtr reward = GetTodayReward(daily, player);
    int day = daily.DaysCounter.GetValue(player);
    // Once a day is taken the counter already points to the next one. A counter of 3 without a
    // reward therefore shows day 2, with showToday false to mark it as taken.
    if (!reward && day > 0) --day;
    // Keeps a counter beyond the end on the last day: with a Maximum of 7 and a counter of 9, the
    // line above gives 8 and this one 6.
    if (day >= daily.DaysCounter.Maximum) day = daily.DaysCounter.Maximum - 1;

    DailyPopupData data;
    data.daily = daily;
    data.currentDay = day;
    data.showToday = reward != nullptr;
    // Both windows take the same data; the template at the path decides which one opens.
    if (daily.ViewType == Models::DailyViewType::Seven) {
        Boot::StartCoRoutine(UIServices::PopupWindowService().ShowPopup<DailySevenPopup>(path, std::move(data), false));
    } else {
        Boot::StartCoRoutine(UIServices::PopupWindowService().ShowPopup<UIDailyPopup>(path, std::move(data), false));
    }
}

// Resumes the tutorial that ShowDaily paused. Closing any other popup leaves it as it is.
void DailyAwardService::OnPopupClosed(const std::type_index& popupType) {
    const auto* tutorial = CoreServices::Find<ITutorialHandler>();
    if (!tutorial || !tutorial->IsActive()) return;
    if (popupType != typeid(DailySevenPopup) && popupType != typeid(UIDailyPopup)) return;
    Boot::WaitTime(0.3f, *this, [] {
        // Looked up again after the delay instead of captured, as the handler may be gone by then.
        if (auto* handler = CoreServices::Find<ITutorialHandler>()) handler->SetPaused(false);
    });
}

void DailyAwardService::TakeReward(const Models::DailyGiftData& daily, TakeCallback callback, bool adsWatched) {
    const Models::TakeDailyActionData data{.commercial = adsWatched, .dailyId = daily.Id};
    TakeDailyAction(BackendServices::PlayerData(), data).Execute(BackendServices::Backend(), std::move(callback), true);
}

// Takes the reward of the day that the window shows. When there is no gift or the day lies outside
// the table, it returns without calling onDone, so a caller must not count on an answer.
void DailyAwardService::TakeTodayReward(int currentDay, const std::string& windowName, TakeCallback onDone,
                                        bool adsWatched) {
    const Models::DailyGiftData* daily = GetDailyData();
    if (!daily) return;
    // The index of the last reward, also where the log calls it a count: 7 rewards give 6, so day
    // 6 passes and day 7 is refused.
    const int last = static_cast<int>(daily->Rewards.size()) - 1;
    Log::Info(" OnTake: currentDay == {}, daily rewards list count == {}", currentDay, last);
    Analytics& analytics = ExternalServices::Analytics();
    if (currentDay < 0) {
        Log::Error("Current day = {} less than 0!", currentDay);
        analytics.DebugEvent("daily_DayIsLessThanZero", "currentDay", ToText(currentDay));
        analytics.ForceSend();
        return;
    }
    if (currentDay > last) {
        Log::Error("Current day = {} is beyond amount {} of daily rewards table!", currentDay, last);
        analytics.DebugEvent("daily_DayIsMoreThanAmount",
                             {{"currentDay", ToText(currentDay)}, {"rewards_amount", last}, {"daily_id", daily->Id}});
        analytics.ForceSend();
        return;
    }

    // Read before the request, so that the callback needs only plain values. A reward without a
    // reward view leaves the type empty and is taken without any report.
    const auto* view = daily->Rewards[currentDay]->As<IRewardView>();
    const std::string type = view ? view->GetType() : std::string();
    const std::string kind = view ? view->GetKind() : std::string();
    const int value = view ? view->GetValue() : 0;
    const std::string path = Format("daily_reward/{0}", currentDay);
    // The lambda copies what it uses, since the locals may be gone when the answer comes.
    TakeReward(
        *daily,
        [=](const Models::TransactionResult& result) {
            if (result.Success && type == "money") {
                // Negated because money comes in: a reward of 50 is booked as a price of -50.
                AnalyticsData::ChangeMoney(path, "daily_reward", Models::MoneyPrice(kind, -value), windowName);
            } else if (result.Success && type == "ship") {
                ExternalServices::Analytics().DebugEvent("Daily_GotShip", "Model", ToText(value));
                ExternalServices::Analytics().ForceSend();
                // For a ship the view's value is its id, which the message passes on to whoever
                // listens for new ships.
                Messenger::Common().RaiseEvent(ShipBuyMessage{.shipID = value});
            }
            // Runs on failure too, so the caller has to look at result.Success itself.
            if (onDone) onDone(result);
        },
        adsWatched);
}

}  // namespace Quorvane
