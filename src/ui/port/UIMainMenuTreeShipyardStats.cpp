#include "ui/port/UIMainMenuTreeShipyardStats.h"

#include "core/App.h"
#include "core/events/EventsManager.h"
#include "model/PlayerData.h"
#include "presentation/cameras/MenuCamera.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIRoot.h"
#include "ui/framework/UISound.h"
#include "ui/port/UIMainMenu.h"
#include "ui/shipyard/ShipParamsForUI.h"
#include "ui/workshop/UIWorkshop.h"

namespace Quorvane {

void UIMainMenuTreeShipyardStats::OnStart() {
    if (Spawned()) return;
    Spawn(nullptr);
    Show();
    UpdateInfo(_shipID);
}

void UIMainMenuTreeShipyardStats::OnSpawn() {
    UIManager& controls = App::UIManager();
    const auto favor = [this](bool doFavorite) {
        FavoriteShip(_shipID, doFavorite);
        UISound::Post("UI_ClickStar");
    };
    controls.Bind(goToWorkshopButton, UIEnums::UIMainMenu_GoToWorkshopButton, [this] { GoToWorkshop(); }, UIId);
    controls.Bind(buyForMoneyButton, UIEnums::UIMainMenu_buyButton, [this] { BuyForMoney(); }, UIId);
    controls.Bind(favoriteButton, UIEnums::UIMainMenu_ShipStats_Favorite, [favor] { favor(true); }, UIId);
    controls.Bind(unFavoriteButton, UIEnums::UIMainMenu_ShipStats_UnFavorite, [favor] { favor(false); }, UIId);
    App::PlayerData().OnUpdate.Add(*this, [this](const std::string& path) {
        if (ShipParamsForUI::AffectsShips(path)) UpdateInfo(_shipID);
    });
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
