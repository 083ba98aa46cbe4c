#pragma once

#include "battle/ships/ShipTypes.h"

/// What the local player's ship asks of the battle cameras.
namespace Quorvane::ShipCameraLink {

/// Measures the ship, and has the cameras frame and follow her.
void Follow(Ship& ship);

void ShakeForShot();
void ShakeForCollision();

}  // namespace Quorvane::ShipCameraLink
