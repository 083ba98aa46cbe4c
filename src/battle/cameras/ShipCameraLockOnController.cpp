/*
 * Measures the bearing of each living enemy from the player's ship and picks the one to lock onto.
 * UpdateAngles stores the pick in ShipTarget, which the next search reads back as the preferred
 * ship, so the result depends on the previous call.
 */
#include "battle/cameras/ShipCameraLockOnController.h"

#include "battle/BattleServices.h"
#include "battle/Player.h"
#include "battle/PlayersHolder.h"
#include "battle/ships/Ship.h"

namespace Quorvane {

std::vector<ShipCameraLockOnController::Bearing> ShipCameraLockOnController::GetEnemyShipAnglesCameraRel(Vec3 camDir) {
    std::vector<Bearing> bearings;
    const Ship* own = BattleServices::PlayersHolder().SelfShip();
    // Without an own ship there is nothing to measure from, so the list stays empty and the search
    // finds null.
    if (!own) return bearings;
    for (const auto& enemy : BattleServices::PlayersHolder().Enemies()) {
        Ship* ship = enemy ? enemy->Ship() : nullptr;
        if (!ship || ship->Dead()) continue;
        const Vec3 offset = Math::Flat(ship->GetNode().Position() - own->GetNode().Position());
        bearings.push_back({ship, FlatAngle(camDir, offset), glm::length(offset)});
    }
    return bearings;
}

void ShipCameraLockOnController::UpdateAngles(Vec3 camDir) {
    ShipTarget = GetNearestShipObject(camDir);
}

Ship* ShipCameraLockOnController::GetNearestShipObject(Vec3 camDir) const {
    Ship* nearest = nullptr;
    float nearestAngle = Math::Infinity;
    for (const auto& [ship, signedAngle, distance] : GetEnemyShipAnglesCameraRel(camDir)) {
        const float remoteness = distanceCorrection ? Math::InverseLerp(minDistance, maxDistance, distance) : 0;
        const float angle = std::abs(signedAngle);
        // With distanceCorrection off, remoteness is 0 and the limit is 10 degrees at any range.
        // With it on, a ship at 550 would be halfway between the ranges and the limit 7.5.
        if (angle > Math::Lerp(maxAngleDifference, minAngleDifference, remoteness) || distance > maxLockDistance)
            continue;
        // The previous choice wins at once, even at 9 degrees against a rival at 2, which keeps
        // the target from flickering between neighbours.
        if (ShipTarget == ship) return ship;
        if (angle < nearestAngle) {
            nearest = ship;
            nearestAngle = angle;
        }
    }
    return nearest;
}

}  // namespace Quorvane
