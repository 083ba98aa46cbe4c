#include "ui/shipyard/UIMoneyNewShipyard.h"

#include "backend/Backend.h"
#include "core/App.h"
#include "model/Names.h"
#include "model/PlayerData.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIRoot.h"

namespace Quorvane {

namespace {

/// The port's own bar binds id 0.
constexpr int ShipyardBarId = 1;

bool HasPlayer() {
    const auto* backend = App::Find<Backend>();
    return backend && backend->PlayerData().HasUser();
}

}  // namespace

void UIMoneyNewShipyard::OnEnable() {
    UIMoney::OnEnable();
    if (HasPlayer()) OnSpawn();
}

void UIMoneyNewShipyard::OnDisable() {
    if (HasPlayer()) OnDespawn();
    UIMoney::OnDisable();
}

void UIMoneyNewShipyard::ButtonBinding() {
    App::UIManager().Bind(_btn, UIEnums::UIMoney_btn, [] { App::UI().ShowBank(); }, ShipyardBarId, {}, true);
}

void UIMoneyNewShipyard::ButtonUnBinding() {
    App::UIManager().UnBind(UIEnums::UIMoney_btn, ShipyardBarId);
}

void UIMoneyNewShipyard::RefreshAmounts(int gold, int silver, int ruby) {
    auto& player = App::PlayerData();
    player.Update(Models::MoneyPath(Models::MoneyKinds::Silver), silver);
    player.Update(Models::MoneyPath(Models::MoneyKinds::Gold), gold);
    player.Update(Models::MoneyPath(Models::MoneyKinds::Point), ruby);
    InitValues(gold, silver, ruby);
}

}  // namespace Quorvane
