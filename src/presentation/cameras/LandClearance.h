#pragma once

#include <optional>

#include "base/Math.h"

namespace Platform {
class PhysicsWorld;
}

namespace Quorvane {

/// Metres above the drawn ground of the shell that islands carry on the canopy layer: more than the tallest tree.
constexpr float CanopyHeight = 20;

/// The height of the drawn ground of an island at a point, or nothing over open water.
std::optional<float> DrawnGround(Platform::PhysicsWorld& physics, Vec2 point);

}  // namespace Quorvane
