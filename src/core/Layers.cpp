/*
 * Sets the collision pairs of four layers from short lists of what each may meet.
 */
#include "core/Layers.h"

#include "platform/physics/PhysicsWorld.h"

namespace Quorvane::Layers {

void SetUpCollisions(Platform::PhysicsWorld& world) {
    const auto meetsOnly = [&world](int layer, std::initializer_list<int> others) {
        // Clearing comes first, so a later call overrides an earlier one. Ball must stay the
        // first: its list lacks Water and ShipParts, whose own calls then turn their pairs with
        // Ball on.
        for (int other = 0; other < 32; ++other) world.SetLayersCollide(layer, other, false);
        for (const int other : others) world.SetLayersCollide(layer, other, true);
    };
    meetsOnly(Ball, {Default, Ground, Hull, IslandPerimeter});
    meetsOnly(Water, {Ball});
    meetsOnly(ShipParts, {Ball});
    meetsOnly(SectorView, {Hull});
}

}  // namespace Quorvane::Layers
