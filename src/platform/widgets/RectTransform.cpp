/*
 * Works out a rectangle's place from the root down: ToScreen first brings the parent up to date,
 * then lays this rectangle out against the parent's frame and multiplies the two placements. Size,
 * LocalRect, LocalPosition and ScreenRect go through it before they read `frame`, so each call
 * walks the ancestors. The anchor and size setters only store values, which the next such call
 * picks up.
 */
#include "platform/widgets/RectTransform.h"

#include <algorithm>

#include "platform/widgets/Canvas.h"
#include "platform/widgets/Layout.h"

namespace Platform {

RectTransform& RectTransform::Of(Node& node) {
    return node.GetOrAdd<RectTransform>();
}

void RectTransform::Pin(Vec2 anchor, Vec2 offset) {
    _anchorMin = _anchorMax = _pivot = anchor;
    _anchoredPosition = offset;
    ignoreLayout = true;
}

void RectTransform::Stretch(Insets margin) {
    SetAnchors({0, 0}, {1, 1});
    _sizeDelta = -margin.Total();
    // The offset is worked out for the present pivot, so set the pivot first. With margins of 10
    // left and 30 right, a parent 200 wide and pivot 0.5, the delta is -40 and the offset 10 - 20
    // = -10, which LayOutByAnchors turns into a width of 160 and a corner at 10.
    _anchoredPosition = Vec2(margin.left, margin.bottom) + _sizeDelta * _pivot;
    ignoreLayout = true;
}

void RectTransform::SetSize(Vec2 size) {
    SetWidth(size.x);
    SetHeight(size.y);
}

void RectTransform::SetLength(int axis, float length) {
    // FixedLength ignores the length of a stretched axis, so the anchors are first brought
    // together at the pivot.
    if (IsStretched(axis)) _anchorMin[axis] = _anchorMax[axis] = _pivot[axis];
    _sizeDelta[axis] = length;
    _hasSize[axis] = true;
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    _anchorMin = min;
    _anchorMax = max;
}

Vec2 RectTransform::SizeDelta() {
    if (_hasSize.x && _hasSize.y) return _sizeDelta;
    const Vec2 size = Size();
    const RectTransform* parent = ParentRect();
    const bool laidOut = parent && !ignoreLayout && Layout::Of(parent->GetNode());
    const auto along = [&](int axis) { return IsStretched(axis) && !laidOut ? _sizeDelta[axis] : size[axis]; };
    return {along(0), along(1)};
}

void RectTransform::SetSizeDelta(Vec2 sizeDelta) {
    _sizeDelta = sizeDelta;
    _hasSize = {true, true};
}

std::optional<float> RectTransform::FixedLength(int axis) const {
    return _hasSize[axis] && !IsStretched(axis) ? std::optional(std::max(0.0f, _sizeDelta[axis])) : std::nullopt;
}

Vec2 RectTransform::Size() {
    ToScreen();
    return frame.size;
}

Rect RectTransform::LocalRect() {
    ToScreen();
    return FramedRect();
}

Vec2 RectTransform::LocalPosition() {
    ToScreen();
    const RectTransform* parent = ParentRect();
    return (parent ? parent->FramedRect().Min() : Vec2()) + frame.corner + _pivot * frame.size;
}

void RectTransform::SetLocalPosition(Vec2 position) {
    _anchoredPosition += position - LocalPosition();
}

void RectTransform::SetScreenPosition(Vec2 position) {
    RectTransform* parent = ParentRect();
    const Vec2 local = parent ? parent->ScreenToLocal(position) : position;
    // Later moves add to the stored position, so one infinity or NaN would never leave it.
    if (std::isfinite(local.x) && std::isfinite(local.y)) SetLocalPosition(local);
}

Rect RectTransform::ScreenRect() {
    const Placement placement = ToScreen();
    return placement.BoundsOf(FramedRect());
}

Placement RectTransform::ToScreen() {
    RectTransform* parent = ParentRect();
    if (!parent) return Canvas::LayOutRoot(*this);
    const Placement outer = parent->ToScreen();
    return outer * LayOut(*parent, Layout::Of(parent->GetNode()));
}

float RectTransform::Angle() const {
    return Math::EulerAngles(GetNode().LocalRotation()).z;
}

void RectTransform::SetAngle(float degrees) {
    GetNode().SetLocalRotation(Math::Euler(0, 0, degrees));
}

Placement RectTransform::LayOut(const RectTransform& parent, bool parentHasLayout) {
    // A child that takes part in its parent's layout keeps the corner, size and scale already in
    // `frame`.
    if (!parentHasLayout || !Layout::TakesPart(*this)) LayOutByAnchors(parent.frame.size);

    const Node& node = GetNode();
    const Vec2 scale = Vec2(node.LocalScale()) * frame.scale;
    const glm::mat3 rotation = glm::mat3_cast(node.LocalRotation());
    return {parent.FramedRect().Min() + frame.corner + _pivot * frame.size,
            glm::mat2(Vec2(rotation[0]) * scale.x, Vec2(rotation[1]) * scale.y)};
}

void RectTransform::LayOutByAnchors(Vec2 parentSize) {
    const Vec2 span = (_anchorMax - _anchorMin) * parentSize;
    Layout::Solve(*this, [&](int axis) {
        return IsStretched(axis) ? std::max(0.0f, span[axis] + _sizeDelta[axis]) : frame.preferred[axis];
    });
    // A parent 200 wide with anchor and pivot at 1, offset -10 and width 50 gives 200 - 10 - 50 =
    // 140.
    frame.corner = _anchorMin * parentSize + _anchoredPosition + (span - frame.size) * _pivot;

    // The floor of 1 avoids dividing by an empty size. A frame 400 wide in a parent of 300 gets
    // 0.75.
    const Vec2 room = parentSize / glm::max(frame.size, Vec2(1));
    frame.scale = shrinkToFit ? std::min({1.0f, room.x, room.y}) : 1;
}

RectTransform* RectTransform::ParentRect() {
    Node* parent = GetNode().Parent();
    // A canvas starts a tree of its own even below another node. Any other parent without a
    // rectangle is given one here.
    return parent && !GetNode().Get<Canvas>() ? &Of(*parent) : nullptr;
}

}  // namespace Platform
