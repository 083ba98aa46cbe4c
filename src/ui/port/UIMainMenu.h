#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "base/DateTime.h"
#include "platform/widgets/AllWidgets.h"
#include "ui/battle_hud/UIStartCounter.h"
#include "ui/framework/BaseUICloseable.h"

namespace Quorvane {

class TweenTool;
class UIMainMenuAnimatons;
class UIMainMenuConsumablesWidget;
class UIMainMenuFreeChestWidget;
class UIMainMenuShipBuildingWidget;
class UIMainMenuShipsPanel;
class UIMainMenuSomeButtonsWidget;
class UIMainMenuTreeShipyardStats;
class UIMenuMaterialsButton;

/// The port's main screen. Around the ship strip and the ship's figures it leads to every other port screen, and
/// counts down the daily gift, the premium time, the corsair patent, the tournament and the free chest. The ship
/// picked in the strip becomes the current one.
class UIMainMenu : public BaseUICloseable {
public:
    enum class CurrentCorsairPatentStatus { notHave = 0, shortPeriod = 1, longPeriod = 2 };

    static constexpr char LastPremiumButtonClickKey[] = "lastPremiumButtonClick";

    UIStartCounter* startCounter = &UIStartCounter::Asset();

    // Set by the layout.
    Ref<Button> settings, feedbackButton, shipYard;
    Ref<Button> torney, _headerTournamentButton, _headerDailyButton;
    Ref<Button> freeGold;
    Ref<Node> freeGoldPanel;
    Ref<Button> corsairButton, CorsairButtonMain;
    Ref<Text> corsairTxt, CorsairTimerText;
    Ref<Node> CorsairTimer;
    Ref<Button> premiumBuyButton, PremiumButtonMain;
    Ref<Node> PremiumNotifier, premiumActiveButton, PremiumTimer;
    /// `premiumCounter`, the premium time in days, hours and minutes, is optional: the badge shows hours.
    Ref<Text> PremiumTimerText, premiumCounter, silverBonusPercent, expBonusPercent;
    Ref<Node> DailyPanelAnchor;
    Ref<Text> dailyCounter, dailyWaitForRewardTxt;
    Ref<Node> dailyTakeRewardTxt;  // The take text on its badge: the two come and go together.
    Ref<Text> torneyTimeLeft;
    Ref<Button> _sideMenuButton, _backLargeButton;
    Ref<TweenTool> _tweener;
    Ref<UIMainMenuShipsPanel> shipsPanel;
    Ref<UIMainMenuTreeShipyardStats> _shipTreeStats;
    Ref<UIMainMenuFreeChestWidget> _freeChestWidget;
    Ref<UIMainMenuConsumablesWidget> _consumablesWidget;
    Ref<UIMenuMaterialsButton> _materialsButton;
    Ref<UIMainMenuAnimatons> _mainMenuAnimatons;
    Ref<UIMainMenuSomeButtonsWidget> _someButtonsWidget;
    Ref<UIMainMenuShipBuildingWidget> _shipBuildingWidget;

    /// The ship that the strip selects at its next showing.
    std::optional<int> ForcedShipId;

    void HideMenuPanels(std::function<void()> callback);
    void ShowMenuPanels();
    /// To the next owned ship by id, or the previous one, round the ends.
    void SwitchShip(bool next);
    /// A ship picked in the strip: owned ones become current, others are only shown.
    void SwitchShip(int shipId);
    void CheckDailyCounter();
    void HandleShardsProgress_InstantShipBuy();
    void StopChestCoroutine();

    void ToggleSideMenu();
    void CloseSideMenu();
    bool IsSideMenuShowing() const { return _isSideMenuShowing; }
    CurrentCorsairPatentStatus CorsairStatus() const { return corsairPatentStatus; }
    const std::vector<int>& OwnedShipsID() const { return _ownedShipsID; }

    static DateTime LastPremiumButtonClick();
    static void SetLastPremiumButtonClick(DateTime time);

protected:
    void OnSpawn() override;
    void OnShow() override;
    void OnHide() override;
    void HandleHardwareBackButton(FlagEventArgs& press) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void UpdateLocalization();
    void UpdateValues();
    void OnPlayerDataUpdate(const std::string& path);
    void HandleFavoriteChanged(int shipId);

    void RequestFreeGoldAvailability();
    void OnFreeGoldClick();
    void OnFreeGoldVideo(int result);

    void CheckChestCount();
    Routine ChestCountdown(int seconds);

    void StartDailyCounter();
    Routine TimeCounter();

    void UpdatePremium();
    void BuyPremiumFunc();
    Routine TimeCounterPremium();

    void UpdateCorsair();
    void CheckCorsairPatent(CurrentCorsairPatentStatus status);
    Routine TimeCounterCorsair(bool longPatent);
    void OpenCorsairPatentPanel();

    void RefreshTournament();
    Routine TimeCounterTorney();
    void OpenTournament();

    bool _isSideMenuShowing = false;
    bool dailyCounterActive = false;
    bool premiumCounterOnline = false;
    CurrentCorsairPatentStatus corsairPatentStatus = CurrentCorsairPatentStatus::notHave;
    int alrdyTakenCorsairShort = 0;
    int alrdyTakenCorsairLong = 0;
    std::vector<int> _ownedShipsID;
    int currentOwnedID = 0;
    bool isSpawned = false;
    bool _shipBuildingFollowed = false;
    RoutineHandle _chestTimerCoroutine, _dailyCounter, _premiumCounter, _torneyCounter, _corsairCounter;
    std::string _premiumTimeLoc, _getGoldTimerLoc, _getGoldLoc;
    Lifetime _showing;
};

void Lay(UIMainMenu& menu, Node& root);

}  // namespace Quorvane
