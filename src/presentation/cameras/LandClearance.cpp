#include "presentation/cameras/LandClearance.h"

#include "core/Layers.h"
#include "platform/physics/PhysicsWorld.h"

namespace Quorvane {
namespace {

/// Above every summit.
constexpr float Sky = 1000;

/// The top of the land and trees under a point, or nothing over open water.
std::optional<float> TopBelow(Platform::PhysicsWorld& physics, Vec3 point) {
    const auto hit = physics.Raycast({point.x, Sky, point.z}, -Math::Up, 2 * Sky, Layers::CameraObstacles);
    return hit ? std::optional(hit->point.y) : std::nullopt;
}

}  // namespace

Vec3 KeepClearOfLand(Platform::PhysicsWorld& physics, Vec3 from, Vec3 wanted) {
    Vec3 placed = wanted;
    const Vec3 way = wanted - from;
    const float length = glm::length(way);
    if (length > LandMargin) {
        if (const auto hit = physics.SphereCast(from, LandMargin, way, length, Layers::CameraObstacles))
            placed = from + way / length * hit->distance;
    }
    return RaisedOverLand(physics, placed);
}

Vec3 RaisedOverLand(Platform::PhysicsWorld& physics, Vec3 point) {
    if (const auto top = TopBelow(physics, point)) point.y = std::max(point.y, *top + LandMargin);
    return point;
}

std::optional<float> DrawnGround(Platform::PhysicsWorld& physics, Vec2 point) {
    const auto hit = physics.Raycast({point.x, Sky, point.y}, -Math::Up, 2 * Sky, Platform::LayerBit(Layers::Canopy));
    return hit ? std::optional(hit->point.y - CanopyHeight) : std::nullopt;
}

float LandClearance(Platform::PhysicsWorld& physics, Vec3 point) {
    return point.y - TopBelow(physics, point).value_or(0);
}

}  // namespace Quorvane
