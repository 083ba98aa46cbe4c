#include "ui/port/UIMainMenuShards.h"

#include "backend/Backend.h"
#include "core/App.h"
#include "core/events/EventsManager.h"
#include "ui/framework/UIRoot.h"
#include "ui/framework/widgets/SetVisible.h"

namespace Quorvane {

void UIMainMenuShards::OnCreate() {
    if (_upgradeButton) _upgradeButton->Clicked.Add(this, &UIMainMenuShards::UpgradeButtonPressed);
}

void UIMainMenuShards::Init(int shipId) {
    _shipId = shipId;
    SetVisible(_ownedGroup, App::Backend().HasShip(shipId));
}

void UIMainMenuShards::UpgradeButtonPressed() {
    App::UI().ShowWorkshop();
    App::EventsManager().Raise(EventLogic::UpgradeShip);
}

}  // namespace Quorvane
