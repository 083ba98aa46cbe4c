#pragma once

#include "battle/ships/ShipTypes.h"

namespace Quorvane {

/// The arc of one shot. It is worked out from the time since firing, so every client sees the same flight. The ball
/// touches the sea exactly at the shot's maximum distance; chain shot rises to the height of the sails first, and any
/// other only falls.
class BallFlight {
public:
    BallFlight() = default;
    BallFlight(CannonballType type, Vec3 start, Vec3 end, int maxDistance, float speed);

    static float Radius(CannonballType type) { return type == CannonballType::Chain ? 0.6f : 0.2f; }

    Vec3 PositionAt(float time) const;
    /// Twice the time to the aimed point; endless for a ball without speed.
    float MaxTime() const { return _maxTime; }
    /// Whole metres from the muzzle, measured along the sea.
    int DistanceTo(Vec3 position) const;

private:
    Vec3 _start;
    Vec3 _direction;
    float _speed = 0;
    float _maxTime = 0;
    // The height after s metres is start.y + a s² + b s.
    float _a = 0;
    float _b = 0;
};

}  // namespace Quorvane
