#pragma once

#include "base/Reactive.h"
#include "core/Game.h"
#include "platform/widgets/Selectable.h"

namespace Quorvane {

/// A control that is held rather than clicked.
class PointHandlerButton : public Selectable {
public:
    Event<> OnPress;
    Event<> OnRelease;
    ReactiveProperty<bool> Pressed;
    /// True for one frame after the pointer went down, and after it went up.
    ReactiveProperty<bool> Pressing;
    ReactiveProperty<bool> Releasing;

    /// What a key calls. These leave `Pressing` and `Releasing` alone.
    void Press();
    void Release();

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

private:
    void Pulse(ReactiveProperty<bool>& flag);
};

}  // namespace Quorvane
