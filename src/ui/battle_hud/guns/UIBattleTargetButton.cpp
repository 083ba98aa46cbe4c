#include "ui/battle_hud/guns/UIBattleTargetButton.h"

#include "base/Log.h"
#include "core/App.h"
#include "core/events/EventsManager.h"
#include "model/builders/ShipDummy.h"
#include "presentation/views/ViewData.h"
#include "ships/Ship.h"

namespace Quorvane {

void UIBattleTargetButton::Init(Ship& ship) {
    DeInit();
    _ship = ship;
    shipIcon->SetSprite(App::ViewData().ShipIcon(ship.Dummy().Id));
    toggle->SetGroup(GetNode().FindInParents<ToggleGroup>());
    toggle->ValueChanged.Add(this, &UIBattleTargetButton::OnToggleChanged);
    App::EventsManager().Raise(EventLogic::IconShipLockSpawned, Ref<Node>(GetNode()));
}

void UIBattleTargetButton::DeInit() {
    shipIcon->SetSprite({});
    _ship = nullptr;
    toggle->SetGroup(nullptr);
    Untoggle();
    toggle->ValueChanged.Clear();
    lockedOverlay->SetActive(false);
}

void UIBattleTargetButton::OnToggleChanged(bool toggled) {
    if (_ship) Log::Info("Toggled {} on ship = {} of player = {}", toggled, _ship->ShipName(), _ship->PlayerName());
    lockedOverlay->SetActive(toggled);
    ShipLockClicked.Raise(toggled ? _ship.Get() : nullptr);
    if (toggled) App::EventsManager().Raise(EventLogic::ClickLockShipInBattle);
}

}  // namespace Quorvane
