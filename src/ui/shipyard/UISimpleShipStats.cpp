/*
 * Fills the card with a ship's effective figures and picks one of two headers, depending on
 * whether the player owns the ship. It also supplies the name with the upgrade suffix.
 */
#include "ui/shipyard/UISimpleShipStats.h"

#include "backend/Backend.h"
#include "backend/BackendServices.h"
#include "base/Format.h"
#include "base/Strings.h"
#include "presentation/PresentationServices.h"
#include "presentation/views/ViewData.h"
#include "ui/shipyard/ShipParamsForUI.h"

namespace Quorvane {

using namespace ShipParamsForUI;

void UISimpleShipStats::ShowShipInfo(int shipId) {
    const auto* data = BackendServices::CommonData().GetShipDataSafe(shipId);
    // An unknown id changes nothing, so the card keeps the ship it showed before.
    if (!data) return;
    const bool owned = BackendServices::Backend().HasShip(shipId);
    // Exactly one header is active, and only that one gets the name and class icon. The name is
    // put in capitals before the suffix is added, which keeps the colour tag in lower case.
    headerAvailable->SetActive(owned);
    headerUnavailable->SetActive(!owned);
    (owned ? nameOfShip : unavailableShipName)->SetText(WithUpgradeLevels(Strings::ToUpper(data->Name), shipId));
    (owned ? shipClassIcon : unavailableShipClassIcon)
        ->SetSprite(PresentationServices::ViewData().ShipType(data->Category).right);

    hullStrength->SetText(ToText(Rounded(GetEffectiveHullStrength(shipId))));
    dmg->SetText(ToText(GetEffectiveFirepower(shipId)));
    speed->SetText(ToText(Rounded(GetEffectiveSpeed(shipId))));
    mobility->SetText(ToText(Rounded(GetManeuverability(BackendServices::PlayerData(), shipId))));
    mainCannonDistance->SetText(ToText(Rounded(GetEffectiveMainCannonRange(shipId), 2)));
}

std::string WithUpgradeLevels(const std::string& name, int shipId) {
    // A missing total counts as 0, and 0 returns the bare name, so "+0" never appears.
    const int levels = BackendServices::Backend().TotalUpgradeLevels(shipId).value_or(0);
    return levels == 0 ? name : Format("{0} <color=lime>+{1}</color>", name, levels);
}

}  // namespace Quorvane
