/*
 * Shows a ship's figures and the one button that fits the player's standing towards her. The
 * update stores the ship's id, and both purchase handlers read it from there, which is why it has
 * to come before any press. A purchase for money ends in a new update, so the buy button gives way
 * to the workshop's once the ship is owned.
 */
#include "ui/shipyard/UIShipStatsShipView.h"

#include "backend/Backend.h"
#include "backend/BackendServices.h"
#include "base/Format.h"
#include "ui/UIServices.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIRoot.h"
#include "ui/framework/widgets/SetVisible.h"
#include "ui/shipyard/ShipParamsForUI.h"
#include "ui/shipyard/ShipPurchase.h"
#include "ui/shipyard/UIShipViewFromShipYard.h"

namespace Quorvane {

using namespace ShipParamsForUI;

void UIShipStatsShipView::OnSpawn() {
    UIManager& controls = UIServices::UIManager();
    controls.Bind(buyButton, UIEnums::UIShipStatsShipView_buyButton, [this] { BuyShipFunc(); });
    controls.Bind(buyVipButton, UIEnums::UIShipStatsShipView_buyVipButton,
                  [this] { ShipPurchase::BuyForChest(_shipID); });
    // `UIShipStats` binds the same key for its own workshop button; the id 1 keeps this binding
    // apart.
    controls.Bind(workshopButton, UIEnums::UIShipStats_upgradeButton, [] { UIServices::UI().ShowWorkshop(); }, 1);
}

void UIShipStatsShipView::UpdateShipYardStatsFunc(int id) {
    _shipID = id;
    const auto* data = BackendServices::CommonData().GetShipDataSafe(id);
    if (!data) return Log::Error("Cant get data for ship id = {}!", id);

    nameOfShip->SetText(data->Name);
    numberOfMainGuns->SetText(ToText(data->FiringSectors.GetTotalCannons()));
    numberOfSupportGuns->SetText(ToText(data->Support.Count));
    hullStrength->SetText(ToText(GetEffectiveHullStrength(id)));
    dmg->SetText(ToText(GetEffectiveFirepower(id)));
    speed->SetText(ToText(GetEffectiveSpeed(id)));
    handWheel->SetText(ToText(Rounded(GetManeuverability(BackendServices::PlayerData(), id), 1)));
    UpdateButtonsState(id);

    shipPrice->SetText(GetPriceValueString(id));
    if (!ShipPurchase::MoneyPriceOf(id)) return;
    MoneyIcon->SetSprite(GetPriceMoneySprite(id));
    SetVisible(MoneyIcon, true);
}

void UIShipStatsShipView::UpdateButtonsState(int shipId) {
    const auto* item = BackendServices::Backend().GetShipyardItemByShipId(shipId);
    const bool owned = BackendServices::Backend().HasShip(shipId);
    // A ship that the shipyard does not list has no condition to fail and counts as available.
    // Exactly one of the four buttons results: an owned ship gets the workshop whatever her
    // condition, and a lacking one gets the lock, the chests or the price.
    const bool available = !item || Models::Holds(item->Condition, BackendServices::PlayerData());
    const bool chest = item && item->Price && item->Price->Type == Models::PriceTypes::Chest;
    SetVisible(buyButton, available && !owned && !chest);
    SetVisible(buyVipButton, available && !owned && chest);
    SetVisible(notAvailableButton, !available && !owned);
    SetVisible(workshopButton, owned);
}

void UIShipStatsShipView::BuyShipFunc() {
    // The id is taken at the press, since the panel may show another ship before an exchange and
    // the backend's answer are through. `Guard` is needed because the callback uses `this` that
    // late.
    ShipPurchase::BuyForMoney(_shipID, Guard([this, shipId = _shipID] {
                                  ShipPurchase::Announce(shipId);
                                  UpdateShipYardStatsFunc(shipId);
                                  UIServices::UI().ShipViewFromShipYard->RefreshViewShipYard();
                              }));
}

}  // namespace Quorvane
