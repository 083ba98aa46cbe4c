#include "ui/battle_hud/PointHandlerButton.h"

#include "core/boot/Boot.h"

namespace Quorvane {

void PointHandlerButton::Press() {
    OnPress.Raise();
    Pressed.SetValue(true);
}

void PointHandlerButton::Release() {
    OnRelease.Raise();
    Pressed.SetValue(false);
}

void PointHandlerButton::OnPointerDown(const PointerEvent& event) {
    Selectable::OnPointerDown(event);
    Press();
    Pulse(Pressing);
}

void PointHandlerButton::OnPointerUp(const PointerEvent& event) {
    Selectable::OnPointerUp(event);
    Release();
    Pulse(Releasing);
}

void PointHandlerButton::Pulse(ReactiveProperty<bool>& flag) {
    flag.SetValue(true);
    // The pointer comes after the components' `OnFrame`, so the flag has to last through the next frame's.
    Boot::WaitFrames(2, *this, [&flag] { flag.SetValue(false); });
}

}  // namespace Quorvane
