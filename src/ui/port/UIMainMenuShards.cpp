/*
 * Shows the owned group only for a ship the backend reports as the player's, and leads the upgrade
 * button to the workshop.
 */
#include "ui/port/UIMainMenuShards.h"

#include "backend/Backend.h"
#include "backend/BackendServices.h"
#include "core/CoreServices.h"
#include "core/events/EventsManager.h"
#include "ui/UIServices.h"
#include "ui/framework/UIRoot.h"
#include "ui/framework/widgets/SetVisible.h"

namespace Quorvane {

void UIMainMenuShards::OnCreate() {
    if (_upgradeButton) _upgradeButton->Clicked.Add(this, &UIMainMenuShards::UpgradeButtonPressed);
}

void UIMainMenuShards::Init(int shipId) {
    _shipId = shipId;
    SetVisible(_ownedGroup, BackendServices::Backend().HasShip(shipId));
}

void UIMainMenuShards::UpgradeButtonPressed() {
    UIServices::UI().ShowWorkshop();
    // Raised once ShowWorkshop has returned, so listeners run after the request to open it.
    CoreServices::EventsManager().Raise(EventLogic::UpgradeShip);
}

}  // namespace Quorvane
