/*
 * Gives the rest of the interface one typed reference for each screen. `UIRoot` inherits the
 * struct, fills it in its load steps and shows or hides many of the screens when its state
 * changes. A new screen needs a declaration and a field here, a `Create` or `Spawn` in a load
 * step, and a line in `UpdateState` if it depends on the state.
 */
#pragma once

#include "core/Game.h"

namespace Quorvane {

// Names are enough for the fields below, which keeps the headers of the screens out of every file
// that includes this one.
class CorsairBuyPopUp;
class CorsairTakeGold;
class NewUIShipYard;
class UIAdditionalReward;
class UIBank;
class UIBattle;
class UIChestView;
class UIChooseShip;
class UICorsairOffer;
class UICriticalDamage;
class UIDamageDirection;
class UIDeath;
class UIFeedback;
class UIFragReward;
class UIHoldingTutorial;
class UIHullSails;
class UIIndicators;
class UIKillIndicator;
class UIMainHeader;
class UIMainMenu;
class UIMaintenanceWindow;
class UIMatch;
class UIMiniMap;
class UIMoney;
class UIMoneyExchangePopup;
class UIMoneyMain;
class UINewLevel;
class UIPlayerHeader;
class UIPlayerStats;
class UIPopUpBuyShipSuccess;
class UIPopUpPremium;
class UIRateGame;
class UIRateStars;
class UIRatings;
class UIReward;
class UIScope;
class UISelectAccountProgress;
class UISettingsBattle;
class UISettingsMenu;
class UIShipStats;
class UIShipStatsShipView;
class UIShipViewFromShipYard;
class UIShipYardStats;
class UISkipDeath;
class UISocialPopup;
class UISpectator;
class UIStatus;
class UITable;
class UITableBattle;
class UITableReward;
class UITreeShipyard;
class UITreeShipyardStats;
class UITutorQualityReminder;
class UITutorial;
class UIWait;
class UIWaitTutor;
class UIWorkshop;
class UIWorkshopShop;
class UIZoom;

/// The screens and windows that `UIRoot` makes while the game starts. Each tests false until its load step has run, and
/// then lives for the whole run. Include the header of the one you use.
struct UIScreens {
    // The port
    Ref<UIMainMenu> MainMenu;
    Ref<UIMainHeader> MainHeader;
    Ref<UIPlayerHeader> PlayerHeader;
    // The field has the name of its class and hides it inside the struct, so the type must be
    // written with its namespace. The same holds for `UIMoneyMain` and `UIChooseShip`.
    Ref<Quorvane::UIMoney> UIMoney;
    Ref<Quorvane::UIMoneyMain> UIMoneyMain;
    Ref<UISettingsMenu> settingsMenu;
    Ref<UIPlayerStats> PlayerStats;
    Ref<UIRatings> Ratings;
    // Made by `LateLoadBattle`, although it is shown in the port.
    Ref<UINewLevel> NewLevel;
    Ref<UISocialPopup> SocialPopup;
    Ref<UIPopUpBuyShipSuccess> ShipBuyedPopup;
    Ref<UIPopUpPremium> PremiumPopup;
    Ref<CorsairTakeGold> CorsairTakeGoldPopup;

    // The shipyard and the workshop
    Ref<NewUIShipYard> NewUiShipYard;
    Ref<UITreeShipyard> TreeShipyard;
    Ref<UITreeShipyardStats> TreeShipyardStats;
    // A second instance of the same class, made from its own template variant.
    Ref<UITreeShipyardStats> TreeShipyardStatsForView;
    Ref<UIShipViewFromShipYard> ShipViewFromShipYard;
    Ref<UIShipStats> ShipStats;
    Ref<UIShipYardStats> ShipYardStats;
    Ref<UIShipStatsShipView> ShipStatsShipView;
    Ref<UIWorkshop> Workshop;
    Ref<UIWorkshopShop> WorkshopShop;

    // The shop
    Ref<UIBank> Bank;
    Ref<UIChestView> ChestView;
    Ref<UIMoneyExchangePopup> MoneyExchangePopup;
    Ref<UICorsairOffer> CorsairOffer;
    Ref<CorsairBuyPopUp> CorsairBuyPopup;

    // The battle
    Ref<UIWaitTutor> WaitTutor;
    Ref<Quorvane::UIChooseShip> UIChooseShip;
    Ref<UIBattle> Battle;
    Ref<UIMatch> Match;
    Ref<UIMiniMap> MiniMap;
    Ref<UIHullSails> HullSails;
    Ref<UIIndicators> Indicators;
    Ref<UIStatus> Status;
    Ref<UIScope> Scope;
    // No state shows it: `SetZoom` does, and every state change hides it.
    Ref<UIZoom> Zoom;
    Ref<UICriticalDamage> CriticalDamage;
    Ref<UIDamageDirection> DamageDirection;
    Ref<UIFragReward> FragReward;
    Ref<UIKillIndicator> KillIndicator;
    Ref<UISettingsBattle> SettingsBattle;
    Ref<UISkipDeath> SkipDeath;
    Ref<UIDeath> Death;
    Ref<UISpectator> Spectator;
    // Goes with `TableBattle` or with `TableReward`, so code that shows or hides one of those must
    // do the same here.
    Ref<UITable> Table;
    Ref<UITableBattle> TableBattle;
    Ref<UITableReward> TableReward;
    Ref<UIReward> Reward;
    Ref<UIAdditionalReward> AdditionalReward;

    // The tutorial
    Ref<UITutorial> TutorialWindow;
    Ref<UIHoldingTutorial> HoldingTutorial;
    Ref<UITutorQualityReminder> TutorQualityReminder;

    // The rest
    Ref<UIWait> Wait;
    Ref<UIFeedback> FeedbackWindow;
    // State changes do not touch this one or `SelectAccountProgress`, so whoever shows them must
    // also hide them.
    Ref<UIMaintenanceWindow> MaintenanceWindow;
    Ref<UIRateGame> RateGame;
    Ref<UIRateStars> RateStars;
    Ref<UISelectAccountProgress> SelectAccountProgress;
};

}  // namespace Quorvane
