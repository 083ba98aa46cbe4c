/*
 * Keeps a gear slider, its marks and the last reported value in step, and raises a speed event
 * with the change and the new value whenever the slider moves. `_last` is the value the next
 * change is counted from.
 */
#include "ui/battle_hud/controls/MoveHelper.h"

#include "core/CoreServices.h"
#include "core/events/EventsManager.h"
#include "ui/battle_hud/HudHelpers.h"

namespace Quorvane {

void MoveHelper::InitializeSpeed(float val) {
    _last = val;
    // This drops every listener of the slider, so `SetValue` reports nothing; the handler must be
    // added after it.
    slider->ValueChanged.Clear();
    slider->SetValue(val);
    slider->ValueChanged.Add(this, &MoveHelper::OnValueChanged);
    UpdateVisual(Math::TruncateToInt(val));
}

void MoveHelper::UpdateVisual(int speedIndex) {
    ShowOnly(speedVisual, speedIndex);
}

void MoveHelper::UpdateVisualAndSet(int speedIndex) {
    // With a maximum of 3, moving the slider from 3 to 1 reports a change of -2.
    _last = slider->maxValue;
    UpdateVisual(speedIndex);
    slider->SetValue(static_cast<float>(speedIndex));
}

void MoveHelper::OnDisable() {
    if (!slider) return;
    slider->ValueChanged.Clear();
    _last = slider->maxValue;
    slider->SetValue(_last);
}

void MoveHelper::OnValueChanged(float val) {
    const float change = val - std::exchange(_last, val);
    if (change == 0) return;
    UpdateVisual(Math::TruncateToInt(val));
    CoreServices::EventsManager().Raise(EventLogic::Speed, change, val);
}

void ControlsHelper::OnCreate() {
    for (const auto& mark : {left, straight, right}) mark->SetActive(false);
}

}  // namespace Quorvane
