/*
 * Carries out the requests to open a screen or a window. Requests for a screen go through the
 * state, which also closes the loose windows; those for a window show it directly, many with a
 * sound, and leave the state alone. Where a screen needs data, some methods set it before the
 * state change and others after, and the order matters because the change shows the screen at
 * once.
 */
#include "backend/BackendServices.h"
#include "core/CoreServices.h"
#include "core/boot/Boot.h"
#include "model/CommonData.h"
#include "model/PlayerData.h"
#include "model/state/Player.h"
#include "platform/storage/Preferences.h"
#include "services/tutorial/ITutorialHandler.h"
#include "ui/UIServices.h"
#include "ui/framework/AllScreens.h"
#include "ui/framework/PopupWindowService.h"
#include "ui/framework/UIRoot.h"
#include "ui/framework/UISound.h"
#include "ui/framework/widgets/UIExtensions.h"
#include "ui/shop/UIOffer.h"

namespace Quorvane {

namespace {

constexpr std::string_view WinBonusShownKey = "WIN_BONUS_SHOWED_DATA";

/// For the windows that must cover those made after them.
void ShowInFront(BaseUI& window) {
    window.GetNode().SetAsLastSibling();
    window.Show();
}

}  // namespace

void UIRoot::ShowMainMenu() {
    SetState(UIState::Main);
    MainMenu->ShowMenuPanels();
}

void UIRoot::ShowMainMenu(int forcedShipId) {
    // Set first, so that the menu already has the ship when the state change shows it.
    MainMenu->ForcedShipId = forcedShipId;
    SetState(UIState::Main);
}

void UIRoot::ShowShipViewFromShipYard(int shipId, bool fromMainMenu) {
    SetState(UIState::ShipViewFromShipYard);
    ShipViewFromShipYard->SetupViewShipYard(shipId, fromMainMenu);
}

void UIRoot::EnterBank() {
    // Runs even when the bank is already open. `EnterState` then does nothing, so open windows
    // stay, but the callers below can still switch the category.
    UIExtensions::ChangeModelBackToCurrentID();
    EnterState(UIState::Bank);
}

void UIRoot::ShowBank() {
    EnterBank();
    UISound::Post("UI_ClickShop");
}

void UIRoot::ShowBank(BankMode category) {
    EnterBank();
    Bank->SetCategory(category);
    UISound::Post("UI_ClickShop");
}

void UIRoot::ShowBank(const std::string& category) {
    EnterBank();
    Bank->SetCategory(category);
    UISound::Post("UI_ClickShop");
}

void UIRoot::ShowTableReward(bool firstTime) {
    // Must come before the state change, which shows the table.
    TableReward->SetFirstTime(firstTime);
    SetState(UIState::TableReward);
}

void UIRoot::ShowSplashLoading(bool toBattle) {
    // Skips `SetState`, so the screens underneath stay as they are. Since the state does change, a
    // later `TryShowBattle` takes effect even if the battle was current before, and it hides the
    // splash.
    _state = UIState::SplashLoading;
    Splash->SetShow(true, toBattle);
    Splash->SetLoading();
}

void UIRoot::ShowSplashLoadingComplete(bool toBattle) {
    Splash->SetShow(true, toBattle);
    Splash->SetLoadingComplete();
}

void UIRoot::ShowSettingsBattle() {
    SettingsBattle->Show();
    UISound::Post("UI_ClickSettings");
}

void UIRoot::ShowSettingsMenu() {
    // This menu lies in `content`, so it comes in front of the screens and headers there, but
    // stays under `TopContent`.
    ShowInFront(*settingsMenu);
}

void UIRoot::ShowProfile() {
    PlayerStats->Show();
    UISound::Post("UI_ClickProfile");
}

void UIRoot::HideProfile() {
    PlayerStats->Hide();
    UISound::Post("UI_ClickBack");
}

void UIRoot::ShowRatings() {
    Ratings->Show();
}

void UIRoot::HideRatings() {
    Ratings->Hide();
}

void UIRoot::ShowSocialPopup() {
    SocialPopup->Show();
}

void UIRoot::HideSocialPopup() {
    SocialPopup->Hide();
}

void UIRoot::ShowTableBattle() {
    TableBattle->Show();
    Table->Show();
    UISound::Post("UI_ClickBattleStat");
}

void UIRoot::HideTableBattle() {
    TableBattle->Hide();
    Table->Hide();
    UISound::Post("UI_WindowClose");
}

void UIRoot::ShowRateGame() {
    RateGame->Show();
    UISound::Post("UI_WindowOpen");
}

void UIRoot::ShowRateStars() {
    RateStars->Show();
    UISound::Post("UI_WindowOpen");
}

void UIRoot::OpenFeedbackWindow(std::string from) {
    if (!FeedbackWindow) return;
    FeedbackWindow->SetSource(std::move(from));
    ShowInFront(*FeedbackWindow);
}

void UIRoot::ShowMoneyExchangePopup(int fullTargetValue, Rest::ExchangePriceType priceSource,
                                    Rest::ExchangePriceType priceTarget, std::function<void(bool)> callback) {
    ShowInFront(*MoneyExchangePopup);
    MoneyExchangePopup->Init(fullTargetValue, priceSource, priceTarget, std::move(callback));
}

void UIRoot::ShowShipBuyedPopup(int shipId, std::string_view, std::string_view) {
    ShipBuyedPopup->Show();
    ShipBuyedPopup->Init(shipId);
    UISound::Post("UI_BuyShip");
}

void UIRoot::ShowOffer(UIOfferProductData data) {
    StartRoutine(UIServices::PopupWindowService().ShowPopup<UIOffer>("UIOffer", std::move(data), false));
}

void UIRoot::ShowNewVersion() {
    NewVersion->Enable();
}

void UIRoot::ShowDisconnect(bool isShow) {
    Disconnect->SetShow(isShow);
}

void UIRoot::SetZoom(bool enabled) {
    Zoom->SetShow(enabled);
}

void UIRoot::SetWait(bool enabled) {
    // `Wait` is made by `LoadMenu`. A request before that is dropped, not remembered. Any state
    // change also hides the window, so a wait that goes on past one has to be shown again.
    if (!Wait) return;
    enabled ? ShowInFront(*Wait) : Wait->Hide();
}

void UIRoot::ShowNewLevel() {
    // Copies the values, so they outlast the reset below. The reset makes `IsNewLevel` false, and
    // one gained level is shown once.
    const auto [level, gold, silver, point] = _newLevelData.value();
    NewLevel->SetValues(level, gold, silver, point);
    _newLevelData.reset();
    NewLevel->Show();
    UISound::Post("UI_LevelUp");
}

UIMiniShip& UIRoot::SpawnMiniShip(Node& parent) {
    return Boot::Spawn<UIMiniShip>(parent);
}

void UIRoot::ShowShipyardLevelUp(int newLevel) {
    Log::Error("Shipyard levelup! New level = {}", newLevel);
}

void UIRoot::CheckToShowWinBonusPopup() {
    // No date is stored here, so the popup is still due once the tutorial is over.
    if (CoreServices::Require<ITutorialHandler>().IsActive()) return;
    auto& preferences = Host().Get<Preferences>();
    // With nothing stored, or text that does not parse, the default date is used, and any period
    // that starts later counts as not shown.
    const DateTime lastShown = DateTime::TryParse(preferences.GetString(WinBonusShownKey)).value_or(DateTime{});

    const auto& player = BackendServices::PlayerData();
    const auto& counter = BackendServices::CommonData().Awards.WinBonus.Counters.PerTimePeriod;
    const auto& stored = player.Player().Awards.WinBonus.PerPeriod;
    // The periods start with the first bonus taken. Until then the counter's time is always now.
    const DateTime periodStart = counter.UpdateValue(player, stored).Time.AddSeconds(stored ? 0 : -counter.Period);
    // With no bonus taken yet and a period of 3600 seconds, the start is always an hour ago. A
    // popup shown at 11:30 then holds back the next: at 12:00 the start is 11:00, which is
    // earlier, and only after 12:30 does it pass 11:30.
    if (periodStart.ToLocal() <= lastShown) return;

    UIServices::PopupWindowService().ShowPopup(winBonusPopup, PopupWindowData{}, false);
    // Stored as local time, because the comparison above converts only the period's start. It is
    // written when the popup is queued, not when the player closes it.
    preferences.SetString(WinBonusShownKey, Host().Clock().UtcNow().ToLocal().ToString());
}

}  // namespace Quorvane
