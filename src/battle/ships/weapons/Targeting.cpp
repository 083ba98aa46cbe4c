/*
 * Gives a straight-line lead for a moving target and a weighted score for choosing between
 * enemies.
 */
#include "battle/ships/weapons/Targeting.h"

#include "backend/BackendEx.h"
#include "battle/ships/Bearings.h"
#include "battle/ships/Ship.h"

namespace Quorvane::Targeting {
namespace {

constexpr float LeadShare = 0.89f;

}  // namespace

Vec3 PredictPosition(const Ship& shooter, const Ship& target, CannonballType shot) {
    const Node& node = target.GetNode();
    const auto shotSpeed = static_cast<float>(BackendEx::GetBallSpeed(shot));
    const float flightTime =
        shotSpeed > 0 ? Bearings::Distance(shooter.GetNode().Position(), node.Position()) / shotSpeed : 0;
    // At distance 200 and shot speed 50 the flight takes 4 seconds; a target at speed 10 is led by
    // 10 * 4 * 0.89 = 35.6.
    return node.Position() + node.Forward() * target.Speed() * flightTime * LeadShare;
}

float Score(const Ship& enemy, float rangeShare, float healthWeight, float distanceWeight) {
    const auto health = static_cast<float>(enemy.HullHealth() + enemy.SailsHealth());
    const auto fullHealth = static_cast<float>(enemy.HullsHealthMax() + enemy.SailsHealthMax());
    // With weights 0.4 and 0.6, health 500 of 1000 and a range share of 0.5, this is 0.0008 +
    // 0.0012 = 0.002.
    return healthWeight / health + distanceWeight / (rangeShare * fullHealth);
}

}  // namespace Quorvane::Targeting
