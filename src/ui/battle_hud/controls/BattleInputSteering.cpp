/*
 * Steers by dragging: the distance from where the drag began sets the rudder, while the wheel
 * image turns with each movement. Letting go centres both.
 */
#include "ui/battle_hud/controls/BattleInputSteering.h"

namespace Quorvane {
namespace {

constexpr float WheelDegreesPerPixel = -0.5f;

}  // namespace

void BattleInputSteering::OnCreate() {
    // The base class sets up its own parts here and must still be called.
    BattleInputWithSlider::OnCreate();
    dragHandler->PointerDown.Add(*this, [this] { Activate(true); });
    dragHandler->PointerBeginDrag.Add(*this, [this](const PointerEvent& event) { _startPoint = event.position; });
    dragHandler->PointerDrag.Add(this, &BattleInputSteering::OnDrag);
    dragHandler->PointerUp.Add(*this, [this] { OnPointerUp(); });
}

void BattleInputSteering::SetEnabled(bool enable) {
    slider->SetInteractable(enable);
    dragHandler->SetComponentEnabled(enable);
}

void BattleInputSteering::Activate(bool touched) {
    active->SetActive(touched);
    nonActive->SetActive(!touched);
}

void BattleInputSteering::OnDrag(const PointerEvent& event) {
    if (event.delta == Vec2()) return;
    // Steering is the drag's share of the handler's width: on a width of 200, 50 to the right
    // gives 0.25. Meanwhile the wheel has turned by 50 * -0.5 = -25 degrees, and unlike the rudder
    // it is not clamped.
    Turn(Math::Clamp((event.position.x - _startPoint.x) / dragHandler->Rect().width, -1, 1));
    rotate->SetAngle(rotate->Angle() + event.delta.x * WheelDegreesPerPixel);
}

void BattleInputSteering::OnPointerUp() {
    Activate(false);
    rotate->SetAngle(0);
    Turn(0);
}

}  // namespace Quorvane
