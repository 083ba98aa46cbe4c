#pragma once

#include <optional>

#include "base/Math.h"
#include "platform/scene/Node.h"
#include "platform/widgets/Placement.h"
#include "platform/widgets/TextStyle.h"

namespace Platform {

/// Points of a rectangle, as shares of its size from the bottom left corner.
namespace Anchor {
constexpr Vec2 TopLeft{0, 1}, Top{0.5f, 1}, TopRight{1, 1};
constexpr Vec2 Left{0, 0.5f}, Center{0.5f, 0.5f}, Right{1, 0.5f};
constexpr Vec2 BottomLeft{0, 0}, Bottom{0.5f, 0}, BottomRight{1, 0};
}  // namespace Anchor

/// Room left free inside the edges of a rectangle.
struct Insets {
    constexpr Insets(float all = 0) : Insets(all, all) {}
    constexpr Insets(float horizontal, float vertical) : Insets(horizontal, vertical, horizontal, vertical) {}
    constexpr Insets(float l, float t, float r, float b) : left(l), top(t), right(r), bottom(b) {}

    float left, top, right, bottom;

    Vec2 Total() const { return {left + right, top + bottom}; }
};

/// Where a widget lies, in canvas units with y upwards. Scale and rotation are the node's; its position is not used.
///
/// A new one fills its parent. Along an axis on which it is neither stretched nor given a size, it is as large as its
/// content (a text or a layout). Inside a layout the anchors do not count, and the anchored position is an offset from
/// the place that the layout chose. Every getter answers for the tree as it is now: nothing needs rebuilding.
class RectTransform : public Component {
public:
    /// The result of the latest layout pass. `corner` is counted from the parent's bottom left corner.
    struct Frame {
        Vec2 preferred{}, minimum{};
        Vec2 corner{}, size{};
        float scale = 1;
    };

    /// The node's rectangle, added when it has none.
    static RectTransform& Of(Node& node);

    Vec2 minSize{};
    /// Limits a width that comes from the content or from a layout.
    float maxWidth = Math::Infinity;
    /// Its weight when a row or column shares out the room that its other children leave.
    float flex = 0;
    /// Takes all the room across a row or column.
    bool fill = false;
    /// Its own alignment across a row or column, which then does not stretch it.
    std::optional<Align> alignSelf;
    bool ignoreLayout = false;
    /// Scales down as a whole rather than stick out of its parent.
    bool shrinkToFit = false;
    Frame frame;

    /// Pins the same point of this rectangle to that point of the parent, outside any layout.
    void Pin(Vec2 anchor, Vec2 offset = {});
    /// Fills the parent, outside any layout.
    void Stretch(Insets margin = {});
    /// A fixed size; a stretched axis stops stretching.
    void SetWidth(float width) { SetLength(0, width); }
    void SetHeight(float height) { SetLength(1, height); }
    void SetSize(Vec2 size);

    Vec2 AnchorMin() const { return _anchorMin; }
    Vec2 AnchorMax() const { return _anchorMax; }
    void SetAnchors(Vec2 min, Vec2 max);
    Vec2 Pivot() const { return _pivot; }
    void SetPivot(Vec2 pivot) { _pivot = pivot; }
    /// From the anchors to the pivot.
    Vec2 AnchoredPosition() const { return _anchoredPosition; }
    void SetAnchoredPosition(Vec2 position) { _anchoredPosition = position; }
    /// The size; along a stretched axis, how much larger it is than the room between the anchors.
    Vec2 SizeDelta();
    void SetSizeDelta(Vec2 sizeDelta);

    Vec2 Size();
    /// The rectangle in its own space, whose origin is the pivot.
    Rect LocalRect();
    /// The pivot in the parent's space.
    Vec2 LocalPosition();
    void SetLocalPosition(Vec2 position);
    /// The pivot in window pixels, as `Input` and cameras count them.
    Vec2 ScreenPosition() { return ToScreen().origin; }
    void SetScreenPosition(Vec2 position);
    Rect ScreenRect();
    Vec2 ScreenToLocal(Vec2 position) { return ToScreen().Undo(position); }
    Placement ToScreen();

    /// Degrees anticlockwise.
    float Angle() const;
    void SetAngle(float degrees);

    // For the layout pass. Axis 0 is x and 1 is y.
    bool IsStretched(int axis) const { return _anchorMin[axis] != _anchorMax[axis]; }
    std::optional<float> FixedLength(int axis) const;
    /// Brings `frame` up to date, given that the parent's is, and tells where the rectangle lies in the parent's space.
    Placement LayOut(const RectTransform& parent, bool parentHasLayout);
    Rect FramedRect() const { return Rect::FromCorners(-_pivot * frame.size, (1.0f - _pivot) * frame.size); }

private:
    void SetLength(int axis, float length);
    void LayOutByAnchors(Vec2 parentSize);
    RectTransform* ParentRect();

    Vec2 _anchorMin{0, 0};
    Vec2 _anchorMax{1, 1};
    Vec2 _pivot = Anchor::Center;
    Vec2 _anchoredPosition{};
    Vec2 _sizeDelta{};
    glm::bvec2 _hasSize{false, false};
};

}  // namespace Platform
