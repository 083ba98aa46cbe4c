/*
 * Connects the widgets of three button and slider panels to the gear and rudder calls they
 * inherit. A button press changes the gear by a step, the slider sets it outright, and the turn
 * buttons are handed to `ListenToRudder`. The widget references are followed without a null check,
 * so the layout must have filled them before `OnCreate` runs.
 */
#include "ui/battle_hud/controls/ButtonSchemes.h"

namespace Quorvane {

void BattleInputClassic::OnCreate() {
    speedUp->OnPress.Add(*this, [this] { ChangeSpeed(speedDelta); });
    speedDown->OnPress.Add(*this, [this] { ChangeSpeed(-speedDelta); });
    ListenToRudder(*leftTurn, *rightTurn);
}

void BattleInputClassic::SetEnabled(bool enable) {
    for (const auto& button : {speedUp, speedDown, leftTurn, rightTurn}) button->SetComponentEnabled(enable);
}

void BattleInputWithSlider::OnCreate() {
    BattleInputWithGauges::OnCreate();
    slider->ValueChanged.Add(*this, [this](float value) { SetSpeed(value); });
}

void BattleInputWithSlider::ShowSpeed(float value) {
    speedImageController->SetSpeed(value);
    slider->SetValue(value);
}

void BattleInputHybrid::OnCreate() {
    BattleInputWithSlider::OnCreate();
    ListenToRudder(*leftTurn, *rightTurn);
}

void BattleInputHybrid::SetEnabled(bool enable) {
    slider->SetInteractable(enable);
    for (const auto& button : {leftTurn, rightTurn}) button->SetComponentEnabled(enable);
}

void BattleInputExperimental::OnCreate() {
    BattleInputWithGauges::OnCreate();
    speedUpButton->OnPress.Add(*this, [this] {
        ChangeSpeed(SPEED_DELTA);
        // The earlier wait is stopped before its handle is overwritten, so that two quick presses
        // leave one wait running. The release stops that one too: a tap moves one gear, and only a
        // hold that lasts `holdTime` goes on to full sail.
        _upRoutine.Stop();
        _upRoutine = After(holdTime, [this] { SetFullSpeed(); });
    });
    speedDownButton->OnPress.Add(*this, [this] {
        ChangeSpeed(-SPEED_DELTA);
        _downRoutine.Stop();
        _downRoutine = After(holdTime, [this] { SetSpeed(0); });
    });
    speedUpButton->OnRelease.Add(*this, [this] { _upRoutine.Stop(); });
    speedDownButton->OnRelease.Add(*this, [this] { _downRoutine.Stop(); });
    ListenToRudder(*turnLeftButton, *turnRightButton, TURN_DELTA);
}

}  // namespace Quorvane
