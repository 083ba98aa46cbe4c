#pragma once

#include <functional>
#include <optional>

#include "core/ModelNames.h"
#include "core/components/BaseUI.h"
#include "core/resources/Assets.h"
#include "presentation/cameras/CameraScreen.h"
#include "ui/UIServices.h"
#include "ui/framework/UIScreens.h"
#include "ui/shop/BankMode.h"

namespace Moravel::Rest::Contracts {
enum class ExchangePriceType;
}

namespace Quorvane {

class MessageContoller;
class PointHandlerButton;
class UICheats;
class UIDialogWindow;
class UIDisconnect;
class UILogin;
class UIMiniShip;
class UINewVersion;
class UISplash;
struct UIOfferProductData;

/// Stands for the device's orientation, which never changes.
class UIRotate : public BaseUIBehaviour {};

/// The root of the interface, reached as `UIServices::UI()`. It holds every screen, and one state that says which are
/// shown. Dialogs and queued popups come and go whatever the state is.
class UIRoot final : public BaseUIBehaviour, public UIScreens, public ICameraScreen {
public:
    enum class UIState {
        Unknown,
        SplashLoading,
        SplashWaitUser,
        Main,
        Workshop,
        ShipYard,
        Harbor,
        Bank,
        WaitTutor,
        Battle,
        ShipSinking,
        Death,
        Spectator,
        Reward,
        TableReward,
        ShipViewFromShipYard,
        ShipStatsShipView,
        GameModes,
        HarborShipViewFromShipYard,
        ChooseShipInBattle,
        AdditionalReward,
        NewShipYard,
        WorkshopShop,
        TreeShipyard,
    };

    struct NewLevelData {
        int level = 0;
        int gold = 0;
        int silver = 0;
        int point = 0;
    };

    // Set by the layout.
    Ref<UIRotate> rotate;
    /// The parent of the screens, and that of the windows and popups above them.
    Ref<Node> content;
    Ref<Node> TopContent;
    Ref<UISplash> Splash;
    Ref<UIDialogWindow> DialogWindow;
    Ref<UILogin> Login;
    Ref<UIDisconnect> Disconnect;
    Ref<UINewVersion> NewVersion;
    Ref<UICheats> cheats;
    /// Points at the speed control in a player's first battles.
    Ref<Node> pirateHook;
    /// Takes the presses that no control does.
    Ref<PointHandlerButton> NotUIHandlerButton;
    ObjectTemplate winBonusPopup;

    /// Made by `LoadMenu`.
    std::shared_ptr<Quorvane::MessageContoller> MessageContoller;
    /// Carries the state that is current when it is raised.
    Event<UIState> StateChanged;
    /// Set once the port has queued the popups that greet the player.
    bool StartingScreensShowed = false;
    /// Holds the port's money counters still, so that they do not give away what a chest holds.
    bool PauseMoneyUpdate = false;

    // Start-up, in this order

    /// Shows the splash, and calls back when it has been drawn.
    void Init(std::function<void()> callback);
    void LoadBattle();
    void LoadMenu();
    /// These two need the static data and the player. The state may change only after them.
    void LateLoadMenu();
    void LateLoadBattle();

    // The state

    UIState State() const { return _state; }
    /// Applies the state and announces it, even when it is the current one. A screen may call this from its `OnShow`.
    void SetState(UIState newState);
    /// Forgets the state without a word, and leaves the screens as they are.
    void ResetState() { _state = UIState::Unknown; }
    bool CanSetMenu() const { return _state != UIState::Main; }
    bool IsStateBattle() const { return _state == UIState::Battle; }
    bool NotStateBattle() const { return !IsStateBattle(); }
    bool IsStateReward() const { return _state == UIState::Reward; }
    bool NotStateReward() const { return !IsStateReward(); }
    bool NotUIHeld() const override;
    bool NotUIReleasing() const override;

    // To another screen

    void ShowMainMenu();
    void ShowMainMenu(int forcedShipId);
    void GoBack() { ShowMainMenu(); }
    void ShowWorkshop() { SetState(UIState::Workshop); }
    void ShowNewWorkshopShop() { SetState(UIState::WorkshopShop); }
    void ShowHarbor() { SetState(UIState::Harbor); }
    void ShowNewShipYard() { SetState(UIState::NewShipYard); }
    void ShowTreeShipyard() { SetState(UIState::TreeShipyard); }
    void ShowShipViewFromShipYard(int shipId, bool fromMainMenu);
    void ShowGameModes() { SetState(UIState::GameModes); }
    void ShowBank();
    void ShowBank(BankMode category);
    void ShowBank(const std::string& category);
    void ShowWaitTutor() { SetState(UIState::WaitTutor); }
    void ShowChooseShip() { EnterState(UIState::ChooseShipInBattle); }
    void TryShowBattle() { EnterState(UIState::Battle); }
    void ShowShipSinking() { SetState(UIState::ShipSinking); }
    void ShowDeath() { SetState(UIState::Death); }
    void ShowSpectator() { SetState(UIState::Spectator); }
    void ShowReward() { SetState(UIState::Reward); }
    void ShowTableReward(bool firstTime);
    void ShowAdditionalReward() { SetState(UIState::AdditionalReward); }
    /// Covers the screens without hiding them or announcing a state.
    void ShowSplashLoading(bool toBattle);
    void ShowSplashLoadingComplete(bool toBattle);

    // Single windows

    void ShowSettingsBattle();
    void ShowSettingsMenu();
    void ShowProfile();
    void HideProfile();
    void ShowRatings();
    void HideRatings();
    void ShowSocialPopup();
    void HideSocialPopup();
    void ShowTableBattle();
    void HideTableBattle();
    void ShowRateGame();
    void ShowRateStars();
    /// `from` tags the mail with the place that the player wrote from.
    void OpenFeedbackWindow(std::string from);
    void ShowMoneyExchangePopup(int fullTargetValue, Rest::ExchangePriceType priceSource,
                                Rest::ExchangePriceType priceTarget, std::function<void(bool)> callback);
    void ShowShipBuyedPopup(int shipId, std::string_view spareParts = {}, std::string_view wood = {});
    void ShowOffer(UIOfferProductData data);
    void ShowNewVersion();
    void ShowDisconnect(bool isShow);
    void SetZoom(bool enabled) override;
    void SetWait(bool enabled);
    void ShowWait() { SetWait(true); }
    void HideWait() { SetWait(false); }
    void ShowShipyardLevelUp(int newLevel);
    /// Queues the win bonus's popup once in each of its periods.
    void CheckToShowWinBonusPopup();
    UIMiniShip& SpawnMiniShip(Node& parent);

    // Morale is not part of the game, and nothing here counts seconds.
    void ShowMoralePopUp() {}
    void HideMoralePopUp() {}
    void OnSecondTick(int) {}

    // A level gained in battle waits for the port

    void OnNewLevel(int level, int gold, int silver, int point) { _newLevelData = {level, gold, silver, point}; }
    bool IsNewLevel() const { return _newLevelData.has_value(); }
    /// Throws unless `IsNewLevel`.
    void ShowNewLevel();

private:
    void SpawnContent();
    void SpawnTopContent();
    void EnterState(UIState state);
    void EnterBank();
    void UpdateState();
    void UpdateMusic();
    void UpdateBattleScreens();
    void UpdatePortScreens();
    bool IsIn(std::initializer_list<UIState> states) const;

    UIState _state = UIState::Unknown;
    std::optional<NewLevelData> _newLevelData;
};

void Lay(UIRoot& ui, Node& root);

}  // namespace Quorvane
