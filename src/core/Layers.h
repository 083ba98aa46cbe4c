#pragma once

#include "platform/scene/Layers.h"

namespace Platform {
class PhysicsWorld;
}

/// The layers of the game's scenes.
namespace Quorvane::Layers {

constexpr int Default = 0;
constexpr int IgnoreRaycast = Platform::IgnoreRaycastLayer;
constexpr int Water = 4;
/// Land, which stops ships and shot.
constexpr int Ground = 9;
/// Shallows and rocks, which stop ships but not shot.
constexpr int IslandPerimeter = 10;
/// The root of a battle ship, with the collider that it rams with.
constexpr int Hull = 13;
/// The triggers of a ship's view that shot can hit.
constexpr int ShipParts = 14;
constexpr int Ball = 15;
constexpr int SectorView = 16;
constexpr int TutorialTarget = 18;

constexpr Platform::LayerMask Shores = Platform::LayerBit(Ground) | Platform::LayerBit(IslandPerimeter);

/// Tells the physics which of these layers meet.
void SetUpCollisions(Platform::PhysicsWorld& world);

}  // namespace Quorvane::Layers
