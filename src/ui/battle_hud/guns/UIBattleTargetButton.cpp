/*
 * Ties a toggle to one ship between Init and DeInit, and passes its flips on as ShipLockClicked,
 * with the ship or null.
 */
#include "ui/battle_hud/guns/UIBattleTargetButton.h"

#include "base/Log.h"
#include "battle/ships/Ship.h"
#include "core/CoreServices.h"
#include "core/events/EventsManager.h"
#include "model/builders/ShipDummy.h"
#include "presentation/PresentationServices.h"
#include "presentation/views/ViewData.h"

namespace Quorvane {

void UIBattleTargetButton::Init(Ship& ship) {
    // Clears the last ship and its subscription, so a repeated Init never leaves two handlers on
    // the toggle.
    DeInit();
    _ship = ship;
    shipIcon->SetSprite(PresentationServices::ViewData().ShipIcon(ship.Dummy().Id));
    toggle->SetGroup(GetNode().FindInParents<ToggleGroup>());
    toggle->ValueChanged.Add(this, &UIBattleTargetButton::OnToggleChanged);
    CoreServices::EventsManager().Raise(EventLogic::IconShipLockSpawned, Ref<Node>(GetNode()));
}

void UIBattleTargetButton::DeInit() {
    shipIcon->SetSprite({});
    _ship = nullptr;
    toggle->SetGroup(nullptr);
    // Goes before Clear, so that a change raised here still reaches OnToggleChanged; _ship is
    // already null, so nothing is logged.
    Untoggle();
    toggle->ValueChanged.Clear();
    lockedOverlay->SetActive(false);
}

void UIBattleTargetButton::OnToggleChanged(bool toggled) {
    if (_ship) Log::Info("Toggled {} on ship = {} of player = {}", toggled, _ship->ShipName(), _ship->PlayerName());
    lockedOverlay->SetActive(toggled);
    ShipLockClicked.Raise(toggled ? _ship.Get() : nullptr);
    if (toggled) CoreServices::EventsManager().Raise(EventLogic::ClickLockShipInBattle);
}

}  // namespace Quorvane
