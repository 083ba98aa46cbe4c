#pragma once

#include "battle/ships/ShipTypes.h"

/// What gunners and bots alike reckon about a target.
namespace Quorvane::Targeting {

/// A rough guess at where a ship will be when a shot fired now arrives. Her position, for a shot without speed.
Vec3 PredictPosition(const Ship& shooter, const Ship& target, CannonballType shot);

/// The lowest score is shot at, so the weights favour the enemy with the most health left and the farthest, sturdiest
/// one. `rangeShare` is the distance as a share of the main guns' range.
float Score(const Ship& enemy, float rangeShare, float healthWeight, float distanceWeight);

}  // namespace Quorvane::Targeting
