#pragma once

#include "base/Math.h"

namespace Platform {

/// One finger or the mouse. Positions are window pixels from the bottom left corner.
struct PointerEvent {
    int pointerId = 0;
    Vec2 position{};
    /// Since the previous frame.
    Vec2 delta{};
    Vec2 pressPosition{};
};

// A component with one of these interfaces makes its rectangle take the pointer. An event goes to the nearest node,
// from the one under the pointer upwards, that has an enabled component with the interface.

/// A click is a press and a release on the same node with no drag between them.
class IPressHandler {
public:
    virtual ~IPressHandler() = default;
    virtual void OnPointerDown(const PointerEvent&) {}
    virtual void OnPointerUp(const PointerEvent&) {}
    virtual void OnPointerClick(const PointerEvent&) {}
    virtual void OnPointerHover(bool) {}
};

/// A drag starts once a pressed pointer has moved a little. It releases a press that another node holds.
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}
};

class IWheelHandler {
public:
    virtual ~IWheelHandler() = default;
    /// Positive away from the player.
    virtual void OnWheel(float notches) = 0;
};

}  // namespace Platform
