/*
 * Fits a canvas to the window: it is laid out in canvas units and placed in window pixels through
 * one scale, and it is known to `Widgets` while it is enabled.
 */
#include "platform/widgets/Canvas.h"

#include <algorithm>

#include "platform/scene/Engine.h"
#include "platform/widgets/Layout.h"
#include "platform/widgets/Widgets.h"

namespace Platform {

float Canvas::ScaleFor(Vec2 screenSize) {
    // At least one pixel, so that a window without area does not make the scale 0, by which
    // `LayOutRoot` divides.
    const Vec2 ratio = glm::max(screenSize, Vec2(1)) / ReferenceSize;
    // A window of 2560 by 1080 gives ratios of 1.33 and 1, so the scale is 1 and the canvas grows
    // to 2560 wide.
    return std::min(ratio.x, ratio.y);
}

float Canvas::ScaleFactor() const {
    return ScaleFor(GetEngine().Get<Widgets>().ScreenSize());
}

Placement Canvas::LayOutRoot(RectTransform& root) {
    const Vec2 screen = root.GetEngine().Get<Widgets>().ScreenSize();
    const float scale = ScaleFor(screen);
    Layout::Solve(root,
                  [&](int axis) { return root.IsStretched(axis) ? screen[axis] / scale : root.frame.preferred[axis]; });
    return {screen * root.Pivot(), glm::mat2(scale)};
}

void Canvas::OnEnable() {
    GetEngine().Get<Widgets>().Add(*this);
}

void Canvas::OnDisable() {
    GetEngine().Get<Widgets>().Remove(*this);
}

}  // namespace Platform
