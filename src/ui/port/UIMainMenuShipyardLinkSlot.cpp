/*
 * Binds the link card's button while the card is spawned, and opens the shipyard's tree when it is
 * clicked.
 */
#include "ui/port/UIMainMenuShipyardLinkSlot.h"

#include "ui/UIServices.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIRoot.h"
#include "ui/framework/UISound.h"

namespace Quorvane {

void UIMainMenuShipyardLinkSlot::OnSpawn() {
    UIServices::UIManager().Bind(_button, UIEnums::UIMainMenu_ShipYard, [this] { OnShipyardClick(); }, UIId);
}

void UIMainMenuShipyardLinkSlot::OnDespawn() {
    // Uses the same key and `UIId` as `OnSpawn`, so `UIId` must not change while the card is out.
    UIServices::UIManager().UnBind(UIEnums::UIMainMenu_ShipYard, UIId);
}

void UIMainMenuShipyardLinkSlot::OnShipyardClick() {
    UIServices::UI().ShowTreeShipyard();
    UISound::Post("UI_ClickShipyard");
}

}  // namespace Quorvane
