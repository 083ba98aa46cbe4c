#include "ui/port/UIMainMenuShipyardLinkSlot.h"

#include "core/App.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIRoot.h"
#include "ui/framework/UISound.h"

namespace Quorvane {

void UIMainMenuShipyardLinkSlot::OnSpawn() {
    App::UIManager().Bind(_button, UIEnums::UIMainMenu_ShipYard, [this] { OnShipyardClick(); }, UIId);
}

void UIMainMenuShipyardLinkSlot::OnDespawn() {
    App::UIManager().UnBind(UIEnums::UIMainMenu_ShipYard, UIId);
}

void UIMainMenuShipyardLinkSlot::OnShipyardClick() {
    App::UI().ShowTreeShipyard();
    UISound::Post("UI_ClickShipyard");
}

}  // namespace Quorvane
