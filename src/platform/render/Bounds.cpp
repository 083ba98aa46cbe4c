/*
 * Boxes for culling and distances, and the six planes of a view to test them against.
 */
#include "platform/render/Bounds.h"

#include <algorithm>

namespace Platform {

void Bounds::Add(Vec3 point, float radius) {
    min = glm::min(min, point - radius);
    max = glm::max(max, point + radius);
}

Bounds Bounds::Transformed(const Mat4& matrix) const {
    // An empty box has a centre and size of 0, and would otherwise become a point.
    if (Empty()) return *this;
    const Vec3 center(matrix * Vec4(Center(), 1));
    const Vec3 half = Size() * 0.5f;
    Vec3 reach(0);
    // Each axis adds its absolute share, so the result encloses the turned box: half extents of 1
    // turned by 45 degrees reach about 1.41.
    for (int axis = 0; axis < 3; ++axis) reach += glm::abs(Vec3(matrix[axis])) * half[axis];
    return {center - reach, center + reach};
}

float Bounds::DistanceTo(Vec3 point) const {
    // Zero for a point inside.
    return glm::distance(point, glm::clamp(point, min, max));
}

Frustum::Frustum(const Mat4& viewProjection) {
    // A visible point has -w <= x <= w, so w + x and w - x are both at least 0; y and z likewise.
    const Mat4 rows = glm::transpose(viewProjection);
    for (int axis = 0; axis < 3; ++axis) {
        _planes[2 * axis] = rows[3] + rows[axis];
        _planes[2 * axis + 1] = rows[3] - rows[axis];
    }
}

bool Frustum::Touches(const Bounds& bounds) const {
    if (bounds.Empty()) return false;
    const Vec3 center = bounds.Center();
    const Vec3 half = bounds.Size() * 0.5f;
    return std::ranges::all_of(_planes, [&](Vec4 plane) {
        // Tests the corner furthest along the plane's normal; if even that is behind, the whole
        // box is.
        return glm::dot(Vec3(plane), center) + plane.w + glm::dot(glm::abs(Vec3(plane)), half) >= 0;
    });
}

}  // namespace Platform
