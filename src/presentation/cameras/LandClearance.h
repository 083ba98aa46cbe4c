#pragma once

#include <optional>

#include "base/Math.h"

namespace Platform {
class PhysicsWorld;
}

namespace Quorvane {

/// Metres above the drawn ground of the shell that islands carry on the canopy layer: more than the tallest tree.
constexpr float CanopyHeight = 20;

/// Metres that a camera keeps from land and the trees on it: more than its near plane, so no model is cut open.
constexpr float LandMargin = 1.5f;

/// Where a camera that wants to stand at `wanted`, looking at `from`, may stand: drawn in towards `from` where land or
/// trees lie between them, and raised over whatever grows beneath it.
Vec3 KeepClearOfLand(Platform::PhysicsWorld& physics, Vec3 from, Vec3 wanted);

/// `point`, raised where needed so that it stands clear over the land and trees beneath it.
Vec3 RaisedOverLand(Platform::PhysicsWorld& physics, Vec3 point);

/// Metres from a point down to the land or trees beneath it, or to the sea where there is none: negative inside.
float LandClearance(Platform::PhysicsWorld& physics, Vec3 point);

/// The height of the drawn ground of an island at a point, or nothing over open water.
std::optional<float> DrawnGround(Platform::PhysicsWorld& physics, Vec2 point);

}  // namespace Quorvane
