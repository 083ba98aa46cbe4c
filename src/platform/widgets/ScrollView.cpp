/*
 * Drives one scroll offset by drags, the wheel and a fading fling. The offset is kept only in the
 * content's anchored position, and SetOffset limits it. OnLateFrame compares it with the last one
 * reported, so ValueChanged also follows a position set directly.
 */
#include "platform/widgets/ScrollView.h"

#include <algorithm>

#include "platform/scene/Engine.h"

namespace Platform {
namespace {

constexpr float WheelStep = 120;
/// The share of a fling's speed that is left after a second.
constexpr float SpeedKept = 0.03f;
constexpr float SlowestSpeed = 8;
constexpr float SmallestThumb = 0.08f;

}  // namespace

Vec2 ScrollView::NormalizedPosition() const {
    const float range = Range();
    const float share = range > 0 ? Offset() / range : 0;
    return vertical ? Vec2(0, 1 - share) : Vec2(share, 1);
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
    StopMovement();
    SetOffset(Range() * (vertical ? 1 - position.y : position.x));
}

void ScrollView::ScrollTo(RectTransform& item) {
    StopMovement();
    SetOffset(Offset() + Along(item.ScreenRect().Center()) - Along(viewport->ScreenRect().Center()));
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    _dragging = true;
    // The sum stays constant during a drag: offset 50 pressed at 120 gives 170, and dragging to
    // 100 then gives offset 70.
    _grip = Offset() + Along(event.pressPosition);
}

void ScrollView::OnDrag(const PointerEvent& event) {
    SetOffset(_grip - Along(event.position));
}

void ScrollView::OnWheel(float notches) {
    StopMovement();
    SetOffset(Offset() - notches * WheelStep);
}

void ScrollView::OnLateFrame() {
    const float elapsed = GetEngine().Time().realDelta;
    if (_dragging) {
        // Measures against last frame's offset, so it must run before `_reportedOffset` is
        // replaced below. A frame without elapsed time would divide by zero.
        if (elapsed > 0) _velocity = Math::Lerp(_velocity, (Offset() - _reportedOffset) / elapsed, 0.4f);
    } else {
        // The power makes the fading independent of the frame rate. It never reaches zero by
        // itself, hence the cutoff.
        _velocity = std::abs(_velocity) < SlowestSpeed ? 0 : _velocity * std::pow(SpeedKept, elapsed);
        // Runs at zero speed too, which brings the offset back within range after a change of
        // size.
        SetOffset(Offset() + _velocity * elapsed);
    }
    if (thumb) ShowThumb(Range());
    if (std::exchange(_reportedOffset, Offset()) != Offset()) ValueChanged.Raise(NormalizedPosition());
}

void ScrollView::OnDisable() {
    _dragging = false;
    StopMovement();
}

float ScrollView::Offset() const {
    const Vec2 position = content->AnchoredPosition();
    return vertical ? position.y : -position.x;
}

float ScrollView::Range() const {
    // Laying the content out lays out the viewport above it.
    const Vec2 size = content->Size();
    return std::max(0.0f, (size - viewport->frame.size)[vertical]);
}

void ScrollView::SetOffset(float offset) {
    const float range = Range();
    // A NaN fails the comparison and becomes 0.
    offset = offset > 0 ? std::min(offset, range) : 0;
    // A content of 100 in a viewport of 300 gets -100, leaving 100 free on both sides.
    if (centreShort && range == 0) offset = -(viewport->frame.size - content->Size())[vertical] / 2;
    Vec2 position = content->AnchoredPosition();
    position[vertical] = vertical ? offset : -offset;
    content->SetAnchoredPosition(position);
}

float ScrollView::Along(Vec2 screenPosition) const {
    const Vec2 local = viewport->ScreenToLocal(screenPosition);
    return vertical ? -local.y : local.x;
}

void ScrollView::ShowThumb(float range) {
    thumb->GetNode().SetActive(range > 1);
    if (range <= 1) return;
    // A content of 400 in a viewport of 100 has range 300 and length 0.25; at offset 150 the thumb
    // starts at 0.5 * 0.75 = 0.375.
    const float length = std::max(SmallestThumb, 1 - range / content->frame.size[vertical]);
    const float start = Offset() / range * (1 - length);
    if (vertical) {
        thumb->SetAnchors({0, 1 - start - length}, {1, 1 - start});
    } else {
        thumb->SetAnchors({start, 0}, {start + length, 1});
    }
}

}  // namespace Platform
