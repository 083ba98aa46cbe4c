/*
 * Adapts the shipyard's ship panel to the main menu: it spawns itself, swaps in the menu's button
 * keys and leads to the workshop.
 */
#include "ui/port/UIMainMenuTreeShipyardStats.h"

#include "core/CoreServices.h"
#include "core/events/EventsManager.h"
#include "presentation/PresentationServices.h"
#include "presentation/cameras/MenuCamera.h"
#include "ui/UIServices.h"
#include "ui/framework/UIRoot.h"
#include "ui/port/UIMainMenu.h"
#include "ui/workshop/UIWorkshop.h"

namespace Quorvane {

void UIMainMenuTreeShipyardStats::OnStart() {
    // A panel that is already spawned is left alone, so it is not set up twice.
    if (Spawned()) return;
    Spawn(nullptr);
    Show();
    UpdateInfo(_shipID);
}

UITreeShipyardStats::ButtonKeys UIMainMenuTreeShipyardStats::Keys() const {
    return {.workshop = UIEnums::UIMainMenu_GoToWorkshopButton,
            .buy = UIEnums::UIMainMenu_buyButton,
            .favorite = UIEnums::UIMainMenu_ShipStats_Favorite,
            .unFavorite = UIEnums::UIMainMenu_ShipStats_UnFavorite};
}

void UIMainMenuTreeShipyardStats::GoToWorkshop() {
    UIRoot& ui = UIServices::UI();
    ui.Workshop->Show();
    PresentationServices::MenuCamera().SetCameraInteractableState(false);
    ui.Workshop->PlayCameraFlyAnimation();
    // The workshop is shown and the camera sent off first. The state, the mode and the upgrade
    // event are left to the callback, which fetches the root again instead of capturing it.
    ui.MainMenu->HideMenuPanels([] {
        UIRoot& root = UIServices::UI();
        root.SetState(UIRoot::UIState::Workshop);
        root.Workshop->SetWorkShopMode(UIWorkshop::WorkshopMode::Selection);
        CoreServices::EventsManager().Raise(EventLogic::UpgradeShip);
    });
}

}  // namespace Quorvane
