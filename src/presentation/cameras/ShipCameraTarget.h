#pragma once

#include "core/Game.h"

namespace Quorvane {

class Ship;

/// A ship's size, for framing her.
struct ShipViewParameters {
    float height = 0;
    float width = 0;
    float lenght = 0;
    Vec3 center;  // In the ship's own space.
};

/// What the battle cameras follow.
// TODO: the camera-target operations.
class ShipCameraTarget {
public:
    ShipCameraTarget(Ref<Ship> ship, ShipViewParameters parameters) : viewParameters(parameters), _ship(ship) {}

    ShipViewParameters viewParameters;
    float viewCamFrontDist = 0;
    float mainMaxRange = 0;

private:
    Ref<Ship> _ship;
};

}  // namespace Quorvane
