/*
 * Writes one ship's figures into the panel's texts, most of them as a base value plus the sail
 * skin's share. Showing the panel and any update of the player document both draw the backend's
 * current ship, while the shipyard panel's static event brings an id of its own.
 */
#include "ui/shipyard/UIShipStats.h"

#include "backend/Backend.h"
#include "backend/BackendServices.h"
#include "base/Format.h"
#include "ui/UIServices.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIRoot.h"
#include "ui/shipyard/ShipParamsForUI.h"
#include "ui/shipyard/UIShipYardStats.h"
#include "ui/workshop/UIShipInfo.h"

namespace Quorvane {

void UIShipStats::OnSpawn() {
    UIServices::UIManager().Bind(upgradeButton, UIEnums::UIShipStats_upgradeButton,
                                 [] { UIServices::UI().ShowWorkshop(); });
    UIShipYardStats::ShipYardStatsUpdate.Add(this, &UIShipStats::UpDateShipYardStatsFunc);
    BackendServices::PlayerData().OnUpdate.Add(*this, [this] { ShowCurrentShip(); });
}

void UIShipStats::OnDespawn() {
    BackendServices::PlayerData().OnUpdate.RemoveAll(*this);
}

void UIShipStats::ShowCurrentShip() {
    UpDateShipYardStatsFunc(BackendServices::Backend().CurrentShip());
}

void UIShipStats::UpDateShipYardStatsFunc(int id) {
    using namespace Models::ShipKindEffect;
    const UIShipInfo ship = UIShipInfo::Of(id);
    // The bonus is a share of the value: a speed of 12.5 with a bonus of 0.1 gives 13.75, printed
    // with one decimal as 13.8. A negative bonus works the same way, so -0.1 turns a reload of 20
    // into 18.
    const auto withSkin = [id](float value, std::string_view effectKind, int decimals) {
        const double bonus = value * ShipParamsForUI::GetSkinEffectValue(id, effectKind);
        return ToText(ShipParamsForUI::Rounded(value + bonus, decimals));
    };
    nameOfShip->SetText(ship.nameOfShip);
    numberOfMainGuns->SetText(ToText(ship.countOfCannons));
    numberOfSupportGuns->SetText(ToText(ship.numberOfSupportGuns));
    hullStrength->SetText(withSkin(static_cast<float>(ship.hullStrenght), Health, 0));
    // Goes in as `ShipParamsForUI` gives it, without a further bonus from `withSkin`.
    dmg->SetText(ToText(ShipParamsForUI::GetEffectiveFirepower(id)));
    speed->SetText(withSkin(ship.maxSpeed, MaxSpeed, 1));
    handWheel->SetText(withSkin(ship.handWheel, TurnTime, 1));
    mainCannonDistance->SetText(withSkin(ship.distanceOfCurrentCannons, Range, 2));
    mainCannonReload->SetText(withSkin(ship.reloadOfCurrentCannons, Reload, 2));
    supportCannonDistance->SetText(withSkin(ship.distanceOfCurrentSupportCannons, Range, 2));
    supportCannonReload->SetText(withSkin(ship.reloadOfCurrentSupportCannons, Reload, 2));
}

}  // namespace Quorvane
