#pragma once

#include "base/Event.h"
#include "platform/widgets/Pointer.h"
#include "platform/widgets/Widget.h"

namespace Platform {

/// Moves `content` behind `viewport` along one axis, by dragging or by the wheel.
///
/// The content is a child of the viewport with its anchor and pivot at the top or at the left, so that its anchored
/// position is 0 at the start. Code may set that position directly.
class ScrollView : public Widget, public IDragHandler, public IWheelHandler {
public:
    /// Carries the normalised position.
    Event<Vec2> ValueChanged;
    Ref<RectTransform> viewport;
    Ref<RectTransform> content;
    /// Optional: shows within its parent which part is in view, and hides when all of it is.
    Ref<RectTransform> thumb;
    bool vertical = true;
    /// A content shorter than the viewport lies in its middle rather than at its start.
    bool centreShort = false;

    /// 0..1 from the left, and from the bottom: a list starts at (0, 1).
    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);
    void ScrollToStart() { SetOffset(0); }
    /// Brings something inside the content as near to the middle as the ends allow.
    void ScrollTo(RectTransform& item);
    void StopMovement() { _velocity = 0; }

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent&) override { _dragging = false; }
    void OnWheel(float notches) override;

protected:
    void OnLateFrame() override;
    void OnDisable() override;

private:
    /// How far the content has moved from its start, and how far it can.
    float Offset() const;
    float Range() const;
    void SetOffset(float offset);
    /// A point of the window as a distance along the viewport, in reading order.
    float Along(Vec2 screenPosition) const;
    void ShowThumb(float range);

    bool _dragging = false;
    float _grip = 0;
    float _velocity = 0;
    float _reportedOffset = 0;
};

}  // namespace Platform
