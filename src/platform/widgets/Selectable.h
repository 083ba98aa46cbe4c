#pragma once

#include "platform/widgets/Pointer.h"
#include "platform/widgets/Widget.h"

namespace Platform {

/// A control. With everything in it, it lights up under the mouse, darkens while pressed and turns grey when it cannot
/// be used.
class Selectable : public Widget, public IPressHandler {
public:
    /// Off for a control that must look the same in every state, such as the backdrop of a window.
    bool showsState = true;

    bool IsInteractable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }
    bool IsPressed() const { return _pressed; }

    void OnPointerDown(const PointerEvent&) override { _pressed = _interactable; }
    void OnPointerUp(const PointerEvent&) override { _pressed = false; }
    void OnPointerHover(bool over) override { _hovered = over; }
    void Affect(WidgetState& state) const override;

protected:
    void OnDisable() override { _pressed = _hovered = false; }
    /// False too when an earlier handler of the same gesture has hidden the control.
    bool CanAct() const { return _interactable && GetNode().IsActiveInTree(); }

private:
    bool _interactable = true;
    bool _pressed = false;
    bool _hovered = false;
};

}  // namespace Platform
