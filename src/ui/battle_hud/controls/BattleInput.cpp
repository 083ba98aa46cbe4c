/*
 * Holds what the control panels have in common. A panel turns touches into calls on the speed
 * controller and the turn callback, both handed over in `Init`, and does not mark the new gear
 * itself: that comes back to it through `ShowSpeed`.
 */
#include "ui/battle_hud/controls/BattleInput.h"

#include "ui/battle_hud/Gauges.h"
#include "ui/battle_hud/HudHelpers.h"
#include "ui/battle_hud/PointHandlerButton.h"

namespace Quorvane {

void SpeedImageController::SetSpeed(float speed) {
    ShowOnly(speedIndicatorElement, IndexOf(speed));
}

int SpeedImageController::IndexOf(float speed) const {
    // Drops the fraction and clamps to the marks there are: with four marks, 2.7 gives 2, -1 gives
    // 0 and 9 gives 3.
    return Math::Clamp(Math::TruncateToInt(speed), 0, static_cast<int>(speedIndicatorElement.size()) - 1);
}

void SpeedImageControllerCumulative::SetSpeed(float speed) {
    for (int i = 0; i < std::ssize(speedIndicatorElement); ++i) {
        // Speed 2 lights marks 0, 1 and 2; mark 0 is lit at any speed.
        speedIndicatorElement[i]->SetActive(i <= IndexOf(speed));
    }
}

void BattleInput::Init(ISpeedController& speedController, TurnCallback onTurn) {
    _speedController = &speedController;
    _onTurn = std::move(onTurn);
    // Shows the gear already set, so a change of panel keeps the speed.
    ShowSpeed(speedController.GetCurrentSpeed());
}

void BattleInput::ChangeSpeed(float delta) const {
    if (_speedController) _speedController->ChangeSpeed(delta);
}

void BattleInput::SetSpeed(float speed) const {
    if (_speedController) _speedController->SetSpeed(speed);
}

void BattleInput::SetFullSpeed() const {
    if (_speedController) SetSpeed(_speedController->GetMaxSpeed());
}

void BattleInput::Turn(float steer) const {
    // Calling an empty `std::function` would throw, hence the test for a panel not yet
    // initialized.
    if (_onTurn) _onTurn(steer);
}

void BattleInput::ListenToRudder(PointHandlerButton& left, PointHandlerButton& right, float steer) {
    left.OnPress.Add(*this, [this, steer] { Turn(-steer); });
    right.OnPress.Add(*this, [this, steer] { Turn(steer); });
    for (PointHandlerButton* button : {&left, &right}) button->OnRelease.Add(*this, [this] { Turn(0); });
}

void BattleInputWithGauges::OnCreate() {
    FindWhenEmpty(rollometer, GetNode());
    FindWhenEmpty(windDirectionIndicator, GetNode());
    FindWhenEmpty(speedometerFancy, GetNode());
}

}  // namespace Quorvane
