#pragma once

#include "core/Game.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Selectable.h"

namespace Quorvane {

/// An area that is dragged over to steer.
class IControlRotate {
public:
    virtual ~IControlRotate() = default;

    Event<> PointerDown, PointerUp;
    Event<const PointerEvent&> PointerBeginDrag, PointerDrag, PointerEndDrag;

    /// In its own units.
    virtual ::Rect Rect() const = 0;
};

/// Marks the control that sets the speed.
class IControlMove {
public:
    virtual ~IControlMove() = default;
};

/// Turns what the pointer does over its rectangle into events.
class UIDragHandler : public Selectable, public IDragHandler, public IControlRotate {
public:
    ::Rect Rect() const override { return GetRect().LocalRect(); }

    void OnPointerDown(const PointerEvent&) override { PointerDown.Raise(); }
    void OnPointerUp(const PointerEvent&) override { PointerUp.Raise(); }
    void OnBeginDrag(const PointerEvent& event) override { PointerBeginDrag.Raise(event); }
    void OnDrag(const PointerEvent& event) override { PointerDrag.Raise(event); }
    void OnEndDrag(const PointerEvent& event) override { PointerEndDrag.Raise(event); }
};

/// Finds the two controls of a control area.
class ControlsHolder : public Component {
public:
    Ref<Node> rotateControl, moveControl;  // Set by the layout.

    /// Null when the node carries none.
    IControlRotate* GetRotateControl() const { return rotateControl->Get<IControlRotate>(); }
    IControlMove* GetMoveControl() const { return moveControl->Get<IControlMove>(); }
};

}  // namespace Quorvane
