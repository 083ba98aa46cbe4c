#pragma once

/// The layers of the game's scenes.
namespace Quorvane::Layers {

constexpr int IgnoreRaycast = 2;
constexpr int Water = 4;
/// Land, which stops ships and shot.
constexpr int Ground = 9;
constexpr int IslandPerimeter = 10;
/// The root of a battle ship, with the collider that it rams with.
constexpr int Hull = 13;
/// The triggers of a ship's view that shot can hit.
constexpr int ShipParts = 14;
constexpr int TutorialTarget = 18;

}  // namespace Quorvane::Layers
