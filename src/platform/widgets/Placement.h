#pragma once

#include "base/Math.h"

namespace Platform {

/// Maps one plane into another: a rectangle's own space into its parent's, or into the screen.
struct Placement {
    Vec2 origin{0, 0};
    glm::mat2 axes{1};

    Vec2 Apply(Vec2 point) const { return origin + axes * point; }
    /// Not finite for a placement that squashes everything flat.
    Vec2 Undo(Vec2 point) const { return glm::inverse(axes) * (point - origin); }
    Placement operator*(const Placement& inner) const { return {Apply(inner.origin), axes * inner.axes}; }

    /// The upright rectangle around a mapped one.
    Rect BoundsOf(const Rect& rect) const {
        const Vec2 center = Apply(rect.Center());
        const Vec2 reach = (glm::abs(axes[0] * rect.width) + glm::abs(axes[1] * rect.height)) / 2.0f;
        return Rect::FromCorners(center - reach, center + reach);
    }
};

}  // namespace Platform
