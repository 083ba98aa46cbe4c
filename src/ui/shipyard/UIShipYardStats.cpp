/*
 * Shows the figures of one ship and starts what its buttons offer: preview, upgrade or purchase.
 * Ids arrive through the static event ShipYardStatsUpdate, which the panel hears only between
 * OnShow and OnHide. UpDateShipYardStatsFunc stores the id in _shipID, and the button handlers
 * read it from there when tapped, so they act on the ship drawn last.
 */
#include "ui/shipyard/UIShipYardStats.h"

#include "backend/Backend.h"
#include "backend/BackendEx.h"
#include "backend/BackendServices.h"
#include "base/Format.h"
#include "core/CoreServices.h"
#include "core/events/EventsManager.h"
#include "presentation/PresentationServices.h"
#include "presentation/cameras/MapMenu.h"
#include "ui/UIServices.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIRoot.h"
#include "ui/framework/widgets/SetVisible.h"
#include "ui/shipyard/ShipParamsForUI.h"
#include "ui/shipyard/ShipPurchase.h"
#include "ui/workshop/UIShipInfo.h"

namespace Quorvane {

void UIShipYardStats::OnSpawn() {
    // Listens from spawn, not from show, so ships clicked while the panel is hidden count too.
    // SetLastViewedShip later raises the remembered id; a click without arguments leaves it
    // unchanged.
    CoreServices::EventsManager().Subscribe(EventLogic::ClickShip, *this, [this](const LogicArgs& args) {
        if (args.Count() > 0) _lastShipID = args.Get<int>();
    });
    UIManager& controls = UIServices::UIManager();
    controls.Bind(upgradeButton, UIEnums::UIShipYardStats_upgradeButton, [this] { UpgradeButtonFunc(); }, UIId);
    controls.Bind(buyButton, UIEnums::UIShipYardStats_buyButton, [this] { BuyShipFunc(); }, UIId);
    controls.Bind(buyVipButton, UIEnums::UIShipYardStats_buyVipButton, [this] { BuyVipFunc(); }, UIId);
    controls.Bind(previewButton, UIEnums::UIShipYardStats_previewButton, [this] { PreviewShip(_shipID, false); }, UIId);
}

void UIShipYardStats::OnShow() {
    ShipYardStatsUpdate.Add(*this, [this](int id) { UpDateShipYardStatsFunc(id); });
}

// A negative id means that no ship is shown: with animation on, -1 moves the frame back to
// "normal", and the figures are left as they were. Passing false for animated redraws without
// touching the frame.
void UIShipYardStats::UpDateShipYardStatsFunc(int id, bool animated) {
    _shipID = id;
    if (animated) SwitchAnimation(id < 0);
    if (id < 0) return;

    const UIShipInfo ship = UIShipInfo::Of(id);
    premBonusAmount->SetText(Format("+{0}%", BackendEx::GetPremiumShipSilverPercentBonus(id)));
    nameOfShip->SetText(ship.nameOfShip);
    numberOfMainGuns->SetText(ToText(ship.countOfCannons));
    numberOfSupportGuns->SetText(ToText(ship.numberOfSupportGuns));
    hullStrength->SetText(ToText(ship.hullStrenght));
    dmg->SetText(ToText(ShipParamsForUI::GetEffectiveFirepower(id)));
    speed->SetText(ToText(ship.maxSpeed));
    handWheel->SetText(ToText(ship.handWheel));
    premPanel->SetActive(ship.premium);
    UpdateVizualElements(id);

    if (!ShipPurchase::MoneyPriceOf(id)) return;
    shipPrice->SetText(ToText(ship.shipPrice));
    MoneyIcon->SetSprite(ShipParamsForUI::GetPriceMoneySprite(id));
    SetVisible(MoneyIcon, true);
}

// This panel sells nothing: its buy buttons stay disabled, and only an owned ship can be upgraded from it.
void UIShipYardStats::UpdateVizualElements(int id) {
    upgradeButton->SetEnabled(BackendServices::Backend().HasShip(id));
    for (const auto& button : {buyButton, buyVipButton, notAvailableButton}) button->Disable();
}

void UIShipYardStats::SwitchAnimation(bool isBack) {
    // Goes on only when the frame really has to change. With frameActive true, a second ship
    // (isBack false) returns here, so the opening animation is not played again; isBack true sends
    // "normal" and clears the flag.
    if (frameActive != isBack) return;
    statAnimate->SetTrigger(isBack ? "normal" : "active");
    frameActive = !isBack;
}

void UIShipYardStats::PreviewShip(int id, bool fromMainMenu) {
    UIServices::UI().ShowShipViewFromShipYard(id, fromMainMenu);
}

void UIShipYardStats::UpgradeButtonFunc() {
    // The id is copied into the callback, because _shipID may already belong to another ship when
    // the answer comes. The map and the workshop open only after success, as the workshop is meant
    // to work on the ship just made current.
    Backend::ChangeCurrentShipID(_shipID, [shipId = _shipID](const Models::TransactionResult& result) {
        if (!result.Success) return Log::Error("Cannot change ship to {}", shipId);
        PresentationServices::MapMenu()->ViewShip(shipId);
        UIServices::UI().ShowWorkshop();
    });
}

void UIShipYardStats::BuyShipFunc() {
    // Ship and window name are taken at the moment of the tap, for the same reason as in
    // UpgradeButtonFunc. The raised event makes the listening panels redraw, which also checks
    // again whether the upgrade button may be used.
    ShipPurchase::BuyForMoney(_shipID, [shipId = _shipID, window = GetNode().Name()] {
        ShipPurchase::ReportSpend(shipId, window);
        OnShipYardStatsUpdateTrigger(shipId);
        ShipPurchase::Announce(shipId);
    });
}

void UIShipYardStats::BuyVipFunc() {
    ShipPurchase::BuyForChest(_shipID);
}

void UIShipYardStats::BuyForEnoughShards(int shipID, std::optional<int> difshards, std::optional<int> difwood) {
    ShipPurchase::BuyForEnoughShards(shipID, difshards, difwood);
}

}  // namespace Quorvane
