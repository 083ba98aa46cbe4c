/*
 * Casts a ray straight down onto the canopy shell: a hit at height 32 gives ground at 12, and a
 * miss gives nothing.
 */
#include "presentation/cameras/LandClearance.h"

#include "core/Layers.h"
#include "platform/physics/PhysicsWorld.h"

namespace Quorvane {
namespace {

/// Above every summit.
constexpr float Sky = 1000;

}  // namespace

std::optional<float> DrawnGround(Platform::PhysicsWorld& physics, Vec2 point) {
    const auto hit = physics.Raycast({point.x, Sky, point.y}, -Math::Up, 2 * Sky, Platform::LayerBit(Layers::Canopy));
    return hit ? std::optional(hit->point.y - CanopyHeight) : std::nullopt;
}

}  // namespace Quorvane
