/*
 * Reduces a vector to its x-z part, its height alone, or its largest signed component.
 */
#pragma once

#include <algorithm>

#include "base/Math.h"

namespace Quorvane::Vector3Ex {

inline Vec2 GetXZ(Vec3 v) {
    return {v.x, v.z};
}

inline Vec3 GetX0Z(Vec3 v) {
    return {v.x, 0.0f, v.z};
}

inline Vec3 Get0Y0(Vec3 v) {
    return {0.0f, v.y, 0.0f};
}

inline float GetMaxValue(Vec3 v) {
    return std::max({v.x, v.y, v.z});
}

}  // namespace Quorvane::Vector3Ex
