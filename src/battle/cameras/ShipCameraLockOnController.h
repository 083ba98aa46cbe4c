#pragma once

#include "core/Game.h"

namespace Quorvane {

class Ship;

/// Chooses the enemy that a battle camera may lock onto: the one nearest to the line of sight, within a narrow cone.
/// The last choice stands for as long as it stays in the cone.
class ShipCameraLockOnController {
public:
    /// Half the cone, in degrees. With `distanceCorrection` it narrows from the one to the other between the two
    /// ranges.
    static constexpr float maxAngleDifference = 10, minAngleDifference = 5;
    static constexpr float minDistance = 100, maxDistance = 1000;
    static constexpr float maxLockDistance = Math::Infinity;
    static constexpr bool distanceCorrection = false;

    struct Bearing {
        Ship* ship;
        /// From the line of sight, positive to the left.
        float angle;
        float distance;
    };

    Ref<Ship> ShipTarget;

    void UpdateAngles(Vec3 camDir);
    Ship* GetNearestShipObject(Vec3 camDir) const;
    /// Every enemy afloat, as seen from the player's ship.
    static std::vector<Bearing> GetEnemyShipAnglesCameraRel(Vec3 camDir);
};

/// The angle on the sea from one direction to another, positive to the left.
inline float FlatAngle(Vec3 from, Vec3 to) {
    return -Math::SignedAngle(Math::Flat(from), Math::Flat(to), Math::Up);
}

}  // namespace Quorvane
