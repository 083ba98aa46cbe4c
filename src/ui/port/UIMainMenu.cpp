/*
 * Runs the port's main screen: it binds the buttons once at spawn, fills the values at each
 * showing and follows player data until the menu hides. Handlers added with _showing end together
 * in OnHide, so OnShow can add them afresh. Each countdown is a routine kept in a handle; the
 * handle, or a flag the loop tests, is what ends it. Backend answers arrive later and change only
 * their own widgets. UpdateValues is the common refresh, run at showing, after a ship switch and
 * on each player data update.
 */
#include "ui/port/UIMainMenu.h"

#include <algorithm>
#include <cmath>

#include "backend/ApiController.h"
#include "backend/Backend.h"
#include "backend/BackendEx.h"
#include "backend/BackendServices.h"
#include "backend/TopsController.h"
#include "core/CoreServices.h"
#include "core/boot/Boot.h"
#include "core/events/Messages.h"
#include "core/events/Messenger.h"
#include "core/localization/Localization.h"
#include "model/CommonData.h"
#include "model/PlayerData.h"
#include "model/json/Json.h"
#include "model/json/JsonMembers.h"
#include "model/rules/RewardHelper.h"
#include "platform/storage/Preferences.h"
#include "presentation/PresentationServices.h"
#include "presentation/cameras/MapMenu.h"
#include "services/ExternalServices.h"
#include "services/ads/IAds.h"
#include "services/analytics/AnalyticsData.h"
#include "services/tutorial/ITutorialHandler.h"
#include "ui/UIServices.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIRoot.h"
#include "ui/framework/UISound.h"
#include "ui/framework/widgets/SetVisible.h"
#include "ui/framework/widgets/TweenTool.h"
#include "ui/framework/widgets/UIExtensions.h"
#include "ui/port/CorsairTakeGold.h"
#include "ui/port/DailyAwardService.h"
#include "ui/port/UIMainMenuShipBuildingWidget.h"
#include "ui/port/UIMainMenuShipsPanel.h"
#include "ui/port/UIMainMenuTreeShipyardStats.h"
#include "ui/port/UIMainMenuWidgets.h"
#include "ui/port/UIPopUpPremium.h"

namespace Quorvane {

using Status = UIMainMenu::CurrentCorsairPatentStatus;

namespace {

constexpr char TimerFormat[] = "{0:D2}:{1:D2}:{2:D2}";
constexpr char TournamentTop[] = "damage";
constexpr float FreeGoldRecheckSeconds = 2;

// The caller passes the hours, since it decides what becomes of whole days. The tournament folds
// them in, so 2 days and 3 hours give 51; the daily gift and the patent pass the hour part alone.
std::string Clock(TimeSpan left, int hours) {
    return Format(TimerFormat, hours, left.Minutes(), left.Seconds());
}

/// "5h:7m", as the badges show it.
std::string HoursAndMinutes(TimeSpan left) {
    // Total hours keep the days from being lost: 2 days, 5 hours and 7 minutes read as 53 hours
    // and 7 minutes.
    return Format("{0}{1}:{2}{3}", static_cast<int>(std::floor(left.TotalHours())), Loc("time_hour_reduction"),
                  left.Minutes(), Loc("time_min_reduction"));
}

// The clock of the player data in local time. Targets compared with it must be local too, or the
// difference is off by the time zone.
DateTime LocalNow() {
    return BackendServices::PlayerData().Now().ToLocal();
}

/// What the backend says of the videos left today.
struct AdvViews {
    int AdvDailyViews = 0;
    JSON_MEMBERS(AdvDailyViews)
};

}  // namespace

// Spawn, show and hide

void UIMainMenu::OnSpawn() {
    // A new menu clears what an earlier one counted, and counts its own start.
    if (startCounter->Counter() > 0) startCounter->ResetCounter();
    startCounter->SetCounter();
    SetVisible(_backLargeButton, false);
    UIExtensions::UpDateDailyUIEvent().Add(*this, [this] { StartDailyCounter(); });

    UIManager& controls = UIServices::UIManager();
    const auto tournament = [this] { OpenTournament(); };
    controls.Bind(settings, UIEnums::UIMainMenu_Settings, [] {
        UIServices::UI().ShowSettingsMenu();
        UISound::Post("UI_ClickSettings");
    });
    controls.Bind(feedbackButton, UIEnums::UIMainMenu_Feedback, [] {
        UIServices::UI().OpenFeedbackWindow("[LobbyScreen]");
        UISound::Post("UI_ClickFeedback");
    });
    controls.Bind(shipYard, UIEnums::UIMainMenu_ShipYard, [] { UIServices::UI().ShowNewShipYard(); }, 1);
    controls.Bind(corsairButton, UIEnums::UIMainMenu_CorsairButton, [this] { OpenCorsairPatentPanel(); });
    controls.Bind(CorsairButtonMain, UIEnums::UIMainMenu_CorsairButton, [this] { OpenCorsairPatentPanel(); }, 1);
    // Both premium buttons share one control id and one handler: the first shows without premium,
    // the second sits in the block shown with it.
    controls.Bind(premiumBuyButton, UIEnums::UIMainMenu_PremiumBuyButton, [this] { BuyPremiumFunc(); });
    controls.Bind(PremiumButtonMain, UIEnums::UIMainMenu_PremiumBuyButton, [this] { BuyPremiumFunc(); }, 1);
    controls.Bind(freeGold, UIEnums::UIMainMenu_FreeGold, [this] { OnFreeGoldClick(); });
    controls.Bind(torney, UIEnums::UIMainMenu_torney, tournament);
    controls.Bind(_headerTournamentButton, UIEnums::UIMainMenuHeader_TournamentButton, tournament);
    controls.Bind(_headerDailyButton, UIEnums::UIMainMenu_DailyPanel,
                  [] { UIServices::DailyAwardService().ShowDaily(); });
    controls.Bind(_sideMenuButton, UIEnums::UIMainMenu_showSideMenuButton, [this] { ToggleSideMenu(); });
    controls.Bind(_backLargeButton, UIEnums::UIMainMenu_hideSideMenuButton, [this] { CloseSideMenu(); });

    CheckChestCount();
    // The handler covers later changes of language; the direct call after it fills the cached
    // formats for the first showing.
    Boot::Localization().OnChanged.Add(*this, [this] { UpdateLocalization(); });
    UpdateLocalization();
    // Set last, so that OnEnable skips its work until the spawn is complete.
    isSpawned = true;
}

void UIMainMenu::OnShow() {
    // The shipyard screen is made after this one: its status line starts at the first showing.
    if (!std::exchange(_shipBuildingFollowed, true)) _shipBuildingWidget->Init();
    UpdateValues();
    // The offer keeps its present visibility until the backend answers.
    RequestFreeGoldAvailability();
    _consumablesWidget->UpdateValues();
    BackendServices::PlayerData().OnUpdate.Add(_showing, [this](const std::string& path) { OnPlayerDataUpdate(path); });
    _materialsButton->OnMenuShow();
    // The dots stand until TimeCounterTorney writes its first time. The old countdown is stopped
    // in the next line so that it cannot overwrite them.
    torneyTimeLeft->SetText("...");
    _torneyCounter.Stop();
    Boot::WaitFrames(1, _showing, [this] {
        if (GetNode().IsActiveInTree()) RefreshTournament();
    });
    _shipTreeStats->SetShipId(BackendServices::Backend().CurrentShipIndex());
    shipsPanel->Init(shipsPanel->CurrentTab());
    // Added after Init, so a selection raised while the strip fills itself does not switch the
    // ship.
    shipsPanel->ShipSelected.Add(_showing, [this](int shipId) {
        _shipTreeStats->SetShipId(shipId);
        SwitchShip(shipId);
    });
    _shipTreeStats->FavoriteChanged.Add(_showing, [this](int shipId) { HandleFavoriteChanged(shipId); });
    // A bought ship is brought into view: the strip goes to the Port tab first, then the ship's
    // card is toggled there.
    Messenger::Common().Subscribe<ShipBuyMessage>(_showing, [this](const ShipBuyMessage& message) {
        shipsPanel->ForceTab(MainMenuTabs::TabsIndex::Port);
        shipsPanel->ForceToggleItem(message.shipID);
    });
    Messenger::Common().Subscribe<OfferBuyCompleteMessage>(
        _showing, [this](const OfferBuyCompleteMessage&) { HandleShardsProgress_InstantShipBuy(); });
    CheckDailyCounter();
}

void UIMainMenu::OnHide() {
    CloseSideMenu();
    // The daily and premium loops test these flags after each wait, so they end at their next wake
    // rather than at once.
    dailyCounterActive = premiumCounterOnline = false;
    _materialsButton->OnMenuHide();
    _torneyCounter.Stop();
    // Ends the handlers of this showing: player data, the strip, the panel and the two messages.
    _showing.CancelCallbacks();
}

void UIMainMenu::OnEnable() {
    BaseUICloseable::OnEnable();
    // Before the spawn is done there is nothing to refresh; OnSpawn makes the first chest check
    // itself.
    if (!isSpawned) return;
    CheckChestCount();
    UISound::Post("UI_SetTabNull");
}

void UIMainMenu::OnDisable() {
    // The next OnEnable starts the chest countdown again through CheckChestCount, from the time
    // left at that moment.
    StopChestCoroutine();
    BaseUICloseable::OnDisable();
}

void UIMainMenu::HandleHardwareBackButton(FlagEventArgs& press) {
    // A press whose flag is set has been handled elsewhere. Setting it here marks the press as
    // used, so it closes the side menu and nothing more.
    if (!_isSideMenuShowing || press.flag) return;
    press.flag = true;
    ToggleSideMenu();
}

void UIMainMenu::UpdateLocalization() {
    CheckChestCount();
    _premiumTimeLoc = Loc("main_premium_account_time");
    _getGoldTimerLoc = Loc("main_get_gold_time");
    _getGoldLoc = Loc("main_get_gold");
    // The counter is optional and the language can change with no user loaded, when there is no
    // premium end to read. The text is written here because the running countdown would bring the
    // new language only at its next half-minute step.
    if (!premiumCounter || !BackendServices::Backend().PlayerData().HasUser()) return;
    const TimeSpan left = BackendServices::Backend().Player().Premium.EndTime - BackendServices::PlayerData().Now();
    premiumCounter->SetText(Format(_premiumTimeLoc, left.Days(), left.Hours(), left.Minutes()));
}

// The values

void UIMainMenu::UpdateValues() {
    UpdatePremium();
    UpdateCorsair();
    _ownedShipsID.clear();
    for (const auto& [id, state] : BackendServices::Backend().Player().Ships) _ownedShipsID.push_back(id);
    // Sorting makes next and previous follow the ship ids. With ships 12, 4 and 9 the list is 4,
    // 9, 12, and current ship 9 gives index 1. If the current ship is not in the list, the old
    // index stays.
    std::ranges::sort(_ownedShipsID);
    const auto current = std::ranges::find(_ownedShipsID, BackendServices::Backend().CurrentShip());
    if (current != _ownedShipsID.end()) currentOwnedID = static_cast<int>(current - _ownedShipsID.begin());
}

// The path of the change is ignored: any update refreshes everything that can depend on player
// data.
void UIMainMenu::OnPlayerDataUpdate(const std::string&) {
    _consumablesWidget->UpdateValues();
    UpdateValues();
    // The daily popup raises its event before the backend has answered; the badge follows the counter once it has.
    CheckDailyCounter();
}

void UIMainMenu::HandleShardsProgress_InstantShipBuy() {
    shipsPanel->Refresh(shipsPanel->CurrentTab());
    _consumablesWidget->UpdateValues();
}

void UIMainMenu::HandleFavoriteChanged(int shipId) {
    // On the Favorites tab a changed star adds or removes a card, so the strip is filled again. On
    // other tabs the cards stay and only the star changes.
    if (shipsPanel->CurrentTab() == MainMenuTabs::TabsIndex::Favorites) {
        shipsPanel->Refresh(MainMenuTabs::TabsIndex::Favorites);
    } else {
        shipsPanel->TryToggleStar(shipId);
    }
}

void UIMainMenu::SwitchShip(int shipId) {
    if (BackendServices::Backend().HasShip(shipId)) return UIExtensions::ChangeCurrentShip(shipId);
    // A ship not owned is only shown by the map menu, if there is one; the current ship stays.
    if (PresentationServices::MapMenu()) PresentationServices::MapMenu()->ViewShip(shipId);
}

void UIMainMenu::SwitchShip(bool next) {
    if (_ownedShipsID.empty()) return;
    const int count = static_cast<int>(_ownedShipsID.size());
    // Adding count - 1 steps back without a negative remainder: with 3 ships at index 0, previous
    // gives (0 + 2) % 3 = 2, the last ship.
    currentOwnedID = (currentOwnedID + (next ? 1 : count - 1)) % count;
    UIExtensions::ChangeCurrentShip(_ownedShipsID[currentOwnedID]);
    UpdateValues();
}

void UIMainMenu::HideMenuPanels(std::function<void()> callback) {
    _mainMenuAnimatons->HideAllPanels(std::move(callback));
}

void UIMainMenu::ShowMenuPanels() {
    _mainMenuAnimatons->ShowAllPanels();
}

// The side menu

void UIMainMenu::ToggleSideMenu() {
    // Flipped first, since every line below picks its action by the new state. The opposite tween
    // is stopped before the new one starts, because both move the same two panels.
    _isSideMenuShowing = !_isSideMenuShowing;
    _tweener->Stop(_isSideMenuShowing ? "HideSideMenu" : "ShowSideMenu");
    _tweener->DoAction(_isSideMenuShowing ? "ShowSideMenu" : "HideSideMenu");
    SetVisible(_backLargeButton, _isSideMenuShowing);
    UISound::Post(_isSideMenuShowing ? "UI_ClickMenu" : "UI_ClickBack");
}

void UIMainMenu::CloseSideMenu() {
    // Closing a closed menu does nothing, so OnHide can call this without a check. Unlike
    // ToggleSideMenu it plays no sound.
    if (!_isSideMenuShowing) return;
    _isSideMenuShowing = false;
    _tweener->Stop("ShowSideMenu");
    _tweener->DoAction("HideSideMenu");
    SetVisible(_backLargeButton, false);
}

// Free gold for a video

void UIMainMenu::RequestFreeGoldAvailability() {
    const auto onAnswer = Guard([this](const std::string& text) {
        const auto answer = Models::JsonValue::Parse(text);
        // Only an answer that says none are left hides the offer; a null shows it.
        const bool none = answer.IsObject() && Json::Convert<AdvViews>(answer).AdvDailyViews < 1;
        SetVisible(freeGoldPanel, !none);
    });
    // A failed request is only logged, and the panel stays as it was.
    const auto onFailure = [](const std::string& error) { Log::Error("fail {}", error); };
    BackendServices::Backend().Api().SendPost(CoreServices::BackendServer() + "api/player/adv", "", onAnswer,
                                              onFailure);
}

void UIMainMenu::OnFreeGoldClick() {
    ExternalServices::Ads().ShowRewarded(
        Guard([this](AdShowResult result) { OnFreeGoldVideo(static_cast<int>(result)); }));
    UISound::Post("UI_ClickAd");
}

// The header declares the outcome as a plain int, so OnFreeGoldClick casts the ad result to it and
// it is cast back here.
void UIMainMenu::OnFreeGoldVideo(int outcome) {
    const auto result = static_cast<AdShowResult>(outcome);
    // The name is read now and captured by value, so the reward answer needs nothing from the
    // menu.
    const std::string place = GetNode().Name();
    if (result == AdShowResult::Finished) {
        BackendServices::Backend().RewardFreeGold([result, place](const Models::TransactionResult& taken) {
            const auto* reward = BackendEx::GetFreeGoldReward();
            // Analytics record the gold only when the transaction succeeded and the reward is
            // known.
            if (!taken.Success || !reward) return;
            // A gain is written as a negative price: a reward of 50 is sent as -50.
            AnalyticsData::ChangeMoney("commercial_view/freeGold", "commercial_view",
                                       Models::MoneyPrice(reward->Kind, -reward->Value), place);
            AnalyticsData::VideoAdsWatchResult(result, place, reward->Type, reward->Value);
        });
    } else {
        AnalyticsData::VideoAdsWatchResult(result, place, "no_reward", 0);
    }
    // Asked again whatever the outcome, so that the panel can hide after the last view of the day.
    Boot::WaitTime(FreeGoldRecheckSeconds, *this, [this] { RequestFreeGoldAvailability(); });
}

// The free chest

void UIMainMenu::CheckChestCount() {
    // Runs at spawn, on enabling, on a change of language and at the end of the countdown, so it
    // must cope with having no user yet.
    if (!BackendServices::Backend().PlayerData().HasUser()) return;
    const int bronze = BackendServices::Backend().Player().Chests.Bronze;
    const TimeSpan left = BackendEx::GetBronzeChestCommercialTimeLeft();
    // The countdown is needed only while the player holds no bronze chest and the next free one is
    // still to come. An existing one is left running rather than started twice.
    if (bronze > 0 || left.TotalSeconds() <= 0) {
        StopChestCoroutine();
    } else if (!_chestTimerCoroutine && GetNode().IsActiveInTree()) {
        _chestTimerCoroutine = StartRoutine(ChestCountdown(static_cast<int>(left.TotalSeconds())));
    }
    // The widget is told about the timed chest alone; bronze chests already held do not count
    // here.
    if (_freeChestWidget) _freeChestWidget->UpdateAvailableChests(left.TotalSeconds() <= 0);
}

Routine UIMainMenu::ChestCountdown(int seconds) {
    // Zero is counted too, so there is one wait more than the seconds given. With 90.7 seconds
    // left the caller passes 90, the loop waits 91 times, and the recheck falls after the chest is
    // due, not just before.
    while (seconds >= 0) {
        co_await Wait::Seconds(1);
        --seconds;
    }
    CheckChestCount();
}

void UIMainMenu::StopChestCoroutine() {
    _chestTimerCoroutine.Stop();
    // The handle is emptied because CheckChestCount starts a countdown only when it finds none.
    _chestTimerCoroutine = {};
}

// The daily gift

void UIMainMenu::CheckDailyCounter() {
    const auto& player = BackendServices::PlayerData();
    // The gifts share their day counter, and the one that the player runs sets its length: measured against the
    // seven-day gift's, every day past the seventh of the longer gift would hide the panel of a gift still to take.
    const auto& common = BackendServices::CommonData();
    // The gift being run is looked up by its id; if none in the list matches, the common daily
    // award is used.
    const auto own =
        std::ranges::find(common.DailyAwards, player.Player().Awards.Daily.DailyId, &Models::DailyGiftData::Id);
    const Models::DailyGiftData& daily = own != common.DailyAwards.end() ? *own : common.Awards.Daily;
    const int takesLeft = daily.RequirementCounter.GetValue(player);
    const int days = daily.DaysCounter.GetValue(player);
    const int maximum = daily.DaysCounter.Maximum;
    // A day beyond the gift's own length hides the whole panel and leaves the texts as they were.
    // With a maximum of 7, day 8 ends here.
    if (days > maximum || days >= 28) {
        SetVisible(DailyPanelAnchor, false);
        return Log::Error(
            "App.Backend.DailyGifts.DaysCounter current value = {} is more than 28 or more than maximum = {}", days,
            maximum);
    }
    SetVisible(DailyPanelAnchor, !CoreServices::Require<ITutorialHandler>().IsActive());
    // No takes left means today's gift is taken: the countdown and the waiting text replace the
    // take badge.
    const bool waiting = takesLeft <= 0;
    SetVisible(dailyCounter, waiting);
    SetVisible(dailyWaitForRewardTxt, waiting);
    SetVisible(dailyTakeRewardTxt, !waiting);
    // Player data updates come here often, so a countdown already held is kept.
    if (waiting && !_dailyCounter) StartDailyCounter();
}

void UIMainMenu::StartDailyCounter() {
    // The daily event can arrive while a countdown runs; stopping it first keeps two loops from
    // writing the same text.
    _dailyCounter.Stop();
    _dailyCounter = StartRoutine(TimeCounter());
}

// Aims at 23:59 of the player's own clock, not at the reset of the day.
Routine UIMainMenu::TimeCounter() {
    dailyCounterActive = true;
    // Fixed once, from the date on which the routine starts. At 21:30:15 the text reads 02:28:45.
    const DateTime target = LocalNow().Date() + TimeSpan::FromHours(23) + TimeSpan::FromMinutes(59);
    while (dailyCounterActive) {
        const TimeSpan left = target - LocalNow();
        dailyCounter->SetText(Clock(left, left.Hours()));
        co_await Wait::Seconds(1);
    }
}

// Premium

DateTime UIMainMenu::LastPremiumButtonClick() {
    const std::string stored = Host().Get<Preferences>().GetString(LastPremiumButtonClickKey);
    // With no click stored, a default time is returned, and UpdatePremium measures its seven days
    // from that.
    if (stored.empty()) return {};
    return Json::Deserialize<DateTime>(stored);
}

void UIMainMenu::SetLastPremiumButtonClick(DateTime time) {
    Host().Get<Preferences>().SetString(LastPremiumButtonClickKey, Json::Serialize(time));
}

void UIMainMenu::UpdatePremium() {
    const bool premium = BackendServices::Backend().IsPremium();
    SetVisible(premiumActiveButton, premium);
    SetVisible(PremiumTimer, premium);
    SetVisible(premiumBuyButton, !premium);
    // The reminder needs no premium and more than seven days since the last click: after 8 days it
    // shows, after 6 it does not.
    const bool remind =
        !premium && BackendServices::PlayerData().Now() - LastPremiumButtonClick() > TimeSpan::FromDays(7);
    SetVisible(PremiumNotifier, remind);
    if (!premium) return;
    const auto& modes = BackendServices::CommonData().Modes;
    // The bonus is read from the second mode, and the size check guards that index. A multiplier
    // of 0.5 is shown as +50%; the cast drops any fraction of a percent.
    if (modes.size() > 1) {
        const Models::MultiplierAward bonus = Models::RewardHelper::GetBonusForPremium(modes[1]);
        const auto percent = [](double multiplier) { return Format("+{0}%", static_cast<int>(multiplier * 100)); };
        silverBonusPercent->SetText(percent(bonus.Silver));
        expBonusPercent->SetText(percent(bonus.Experience));
    }
    if (!_premiumCounter) _premiumCounter = StartRoutine(TimeCounterPremium());
}

void UIMainMenu::BuyPremiumFunc() {
    // Stored before UpdatePremium runs below, so that the reminder disappears with this very
    // click.
    SetLastPremiumButtonClick(BackendServices::PlayerData().Now());
    UIServices::UI().PremiumPopup->Show();
    UpdatePremium();
    UISound::Post("UI_ClickPremium");
}

Routine UIMainMenu::TimeCounterPremium() {
    premiumCounterOnline = true;
    while (premiumCounterOnline) {
        const TimeSpan left = BackendServices::Backend().Player().Premium.EndTime - BackendServices::PlayerData().Now();
        if (premiumCounter) premiumCounter->SetText(Format(_premiumTimeLoc, left.Days(), left.Hours(), left.Minutes()));
        PremiumTimerText->SetText(HoursAndMinutes(left));
        // When the time runs out the flag is cleared, and UpdatePremium swaps the widgets by the
        // backend's present state. The loop then ends after one more wait.
        if (left.ticks <= 0) {
            premiumCounterOnline = false;
            UpdatePremium();
        }
        // Minutes are the smallest unit shown, so a step of half a minute is enough.
        co_await Wait::Seconds(30);
    }
    co_await Wait::NextFrame();
}

// The corsair patent

void UIMainMenu::UpdateCorsair() {
    const auto& awards = BackendServices::Backend().Player().Awards;
    const int shortAmount = awards.Corsair7.Amount, longAmount = awards.Corsair21.Amount;
    if (shortAmount == 0 && longAmount == 0) {
        corsairPatentStatus = Status::notHave;
    } else {
        // The long patent wins when both are held: amounts of 5 and 0 give the short one, 0 and 5
        // the long one, 5 and 5 the long one.
        corsairPatentStatus = shortAmount < 1 || longAmount != 0 ? Status::longPeriod : Status::shortPeriod;
    }
    CheckCorsairPatent(corsairPatentStatus);
}

void UIMainMenu::CheckCorsairPatent(Status status) {
    const auto& awards = BackendServices::CommonData().Awards;
    const auto& player = BackendServices::PlayerData();
    // Despite their names, these hold what can still be taken today: OpenCorsairPatentPanel offers
    // gold when they are above zero. They are read before the early return, so they are fresh for
    // every status.
    alrdyTakenCorsairShort = awards.Corsair7.Counters.PerDay.GetValue(player);
    alrdyTakenCorsairLong = awards.Corsair21.Counters.PerDay.GetValue(player);
    if (status == Status::notHave) return;
    const bool longPatent = status == Status::longPeriod;
    const int value = longPatent ? alrdyTakenCorsairLong : alrdyTakenCorsairShort;
    if (value > 0) {
        corsairTxt->SetText(_getGoldLoc);
        SetVisible(CorsairTimer, false);
    } else if (value == 0) {
        SetVisible(CorsairTimer, true);
        // Each update restarts the countdown, since the patent in force may have changed; the old
        // loop must not go on writing its own times.
        _corsairCounter.Stop();
        _corsairCounter = StartRoutine(TimeCounterCorsair(longPatent));
    }
}

Routine UIMainMenu::TimeCounterCorsair(bool longPatent) {
    co_await Wait::NextFrame();
    const auto& patent =
        longPatent ? BackendServices::CommonData().Awards.Corsair21 : BackendServices::CommonData().Awards.Corsair7;
    // The next time is converted because the loop compares it with LocalNow. The loop has no exit
    // of its own and runs until its handle is stopped.
    const DateTime target = patent.Counters.PerDay.GetNextTime(BackendServices::PlayerData()).ToLocal();
    while (true) {
        const TimeSpan left = target - LocalNow();
        corsairTxt->SetText(Format(_getGoldTimerLoc, Clock(left, left.Hours())));
        CorsairTimerText->SetText(HoursAndMinutes(left));
        co_await Wait::Seconds(1);
    }
}

void UIMainMenu::OpenCorsairPatentPanel() {
    // Status and counters are read again before the choice, so the click does not act on old
    // values. With nothing to take, only the sound plays.
    UpdateCorsair();
    const bool canTake = (corsairPatentStatus == Status::shortPeriod && alrdyTakenCorsairShort > 0) ||
                         (corsairPatentStatus == Status::longPeriod && alrdyTakenCorsairLong > 0);
    if (canTake) {
        UIServices::UI().CorsairTakeGoldPopup->Show();
        // The cast relies on both enums using the same numbers for the short and the long patent;
        // notHave cannot get here.
        UIServices::UI().CorsairTakeGoldPopup->InitCorsairTakeGoldFunc(static_cast<CorsairPatent>(corsairPatentStatus));
    }
    UISound::Post("UI_ClickPatent");
}

// The tournament

void UIMainMenu::OpenTournament() {
    UIServices::UI().ShowRatings();
    UISound::Post("UI_ClickTourney");
}

void UIMainMenu::RefreshTournament() {
    // The countdown starts only once the ratings have arrived. A failure is ignored, and the dots
    // from OnShow stay.
    BackendServices::Backend().TopsController().Refresh(TournamentTop, Guard([this](const TopsController::Rows&) {
                                                            _torneyCounter = StartRoutine(TimeCounterTorney());
                                                        }),
                                                        [](const std::string&) {});
}

Routine UIMainMenu::TimeCounterTorney() {
    const auto* top = BackendServices::Backend().TopsController().GetTop(TournamentTop);
    if (!top) co_return;
    // The end is copied before the first wait, so the loop does not depend on the row staying in
    // place between its steps.
    const DateTime end = top->EndTime;
    while (true) {
        const TimeSpan left = end - BackendServices::PlayerData().Now();
        // Once the tournament is over, its button here and its entry in the side menu both go, and
        // the countdown ends.
        if (left.ticks <= 0) {
            SetVisible(torney, false);
            SetVisible(_headerTournamentButton, false);
            co_return;
        }
        torneyTimeLeft->SetText(Clock(left, left.Days() * 24 + left.Hours()));
        co_await Wait::Seconds(1);
    }
}

}  // namespace Quorvane
