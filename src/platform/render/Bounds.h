#pragma once

#include <array>
#include <limits>

#include "base/Math.h"

namespace Platform {

/// A box along the axes. It starts empty and grows around what is added.
struct Bounds {
    Vec3 min{std::numeric_limits<float>::max()};
    Vec3 max{std::numeric_limits<float>::lowest()};

    bool Empty() const { return min.x > max.x; }
    Vec3 Center() const { return Empty() ? Vec3(0) : (min + max) * 0.5f; }
    Vec3 Size() const { return Empty() ? Vec3(0) : max - min; }

    void Add(Vec3 point, float radius = 0);
    Bounds Transformed(const Mat4& matrix) const;
    float DistanceTo(Vec3 point) const;
};

/// The volume that a view and projection can see.
class Frustum {
public:
    explicit Frustum(const Mat4& viewProjection);

    /// May be true for a box just outside a corner; never false for one that shows.
    bool Touches(const Bounds& bounds) const;

private:
    std::array<Vec4, 6> _planes;
};

}  // namespace Platform
