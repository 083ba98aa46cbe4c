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

int Stored(std::string_view kind) {
    return App::PlayerData().Read<std::optional<int>>(Models::MoneyPath(kind)).value_or(0);
}

bool HasPlayer() {
    const auto* backend = App::Find<Backend>();
    return backend && backend->PlayerData().HasUser();
}

}  // namespace

void UIMoneyNewShipyard::OnEnable() {
    UIMoney::OnEnable();
    if (!HasPlayer()) return;
    ButtonBinding();
    App::PlayerData().OnUpdate.Add(*this, [this](const std::string& path) {
        if (path.starts_with("money")) ShowStored();
    });
    ShowStored();
}

void UIMoneyNewShipyard::OnDisable() {
    if (HasPlayer()) {
        ButtonUnBinding();
        App::PlayerData().OnUpdate.RemoveAll(*this);
    }
    UIMoney::OnDisable();
}

void UIMoneyNewShipyard::ButtonBinding() {
    App::UIManager().Bind(btn, UIEnums::UIMoney_btn, [] { App::UI().ShowBank(); }, ShipyardBarId, {}, true);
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

void UIMoneyNewShipyard::InitValues(int gold, int silver, int ruby) {
    goldText->SetText(std::to_string(gold != 0 ? gold : Stored(Models::MoneyKinds::Gold)));
    silverText->SetText(std::to_string(silver != 0 ? silver : Stored(Models::MoneyKinds::Silver)));
    pointText->SetText(std::to_string(ruby != 0 ? ruby : Stored(Models::MoneyKinds::Point)));
}

void UIMoneyNewShipyard::ShowStored() {
    InitValues(0, 0, 0);
}

}  // namespace Quorvane
