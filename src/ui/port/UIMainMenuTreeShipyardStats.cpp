#include "ui/port/UIMainMenuTreeShipyardStats.h"

#include "core/App.h"
#include "core/events/EventsManager.h"
#include "presentation/cameras/MenuCamera.h"
#include "ui/framework/UIRoot.h"
#include "ui/port/UIMainMenu.h"
#include "ui/workshop/UIWorkshop.h"

namespace Quorvane {

void UIMainMenuTreeShipyardStats::OnStart() {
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
    UIRoot& ui = App::UI();
    ui.Workshop->Show();
    App::MenuCamera().SetCameraInteractableState(false);
    ui.Workshop->PlayCameraFlyAnimation();
    ui.MainMenu->HideMenuPanels([] {
        UIRoot& root = App::UI();
        root.SetState(UIRoot::UIState::Workshop);
        root.Workshop->SetWorkShopMode(UIWorkshop::WorkshopMode::Selection);
        App::EventsManager().Raise(EventLogic::UpgradeShip);
    });
}

}  // namespace Quorvane
