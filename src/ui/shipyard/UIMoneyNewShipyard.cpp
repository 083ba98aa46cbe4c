/*
 * Shows the player's balances over the shipyard and writes new ones into the player document.
 */
#include "ui/shipyard/UIMoneyNewShipyard.h"

#include "backend/Backend.h"
#include "backend/BackendServices.h"
#include "core/CoreServices.h"
#include "model/Names.h"
#include "model/PlayerData.h"
#include "ui/UIServices.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIRoot.h"

namespace Quorvane {

namespace {

/// The port's own bar binds id 0.
constexpr int ShipyardBarId = 1;

// The bar can be enabled while there is no backend or no user yet, so both are checked before the
// player is followed.
bool HasPlayer() {
    const auto* backend = CoreServices::Find<Backend>();
    return backend && backend->PlayerData().HasUser();
}

}  // namespace

void UIMoneyNewShipyard::OnEnable() {
    UIMoney::OnEnable();
    if (HasPlayer()) OnSpawn();
}

void UIMoneyNewShipyard::OnDisable() {
    // Lets go of the player before the base class shuts down, the reverse of `OnEnable`.
    if (HasPlayer()) OnDespawn();
    UIMoney::OnDisable();
}

void UIMoneyNewShipyard::ButtonBinding() {
    UIServices::UIManager().Bind(
        _btn, UIEnums::UIMoney_btn, [] { UIServices::UI().ShowBank(); }, ShipyardBarId, {}, true);
}

void UIMoneyNewShipyard::ButtonUnBinding() {
    UIServices::UIManager().UnBind(UIEnums::UIMoney_btn, ShipyardBarId);
}

void UIMoneyNewShipyard::RefreshAmounts(int gold, int silver, int ruby) {
    // The document is written first, because `InitValues` turns to the stored value for a zero.
    // `ruby` is stored under the `Point` kind.
    auto& player = BackendServices::PlayerData();
    player.Update(Models::MoneyPath(Models::MoneyKinds::Silver), silver);
    player.Update(Models::MoneyPath(Models::MoneyKinds::Gold), gold);
    player.Update(Models::MoneyPath(Models::MoneyKinds::Point), ruby);
    InitValues(gold, silver, ruby);
}

}  // namespace Quorvane
