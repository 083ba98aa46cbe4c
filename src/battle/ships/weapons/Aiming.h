#pragma once

#include "battle_rules/contracts/Enums.h"
#include "core/Game.h"

namespace Quorvane {

class Ship;

/// The gunnery's share of the small computations: it needs the ships and the backend's dispersion.
namespace Utils {

/// Scatters the aim point `dst` over the sea, the more the further it is.
Vec3 DispersePoint(Vec3 src, Vec3 dst, Contracts::CannonballType type);
/// Whether land or a ship that is not an enemy of `me` lies in the line of fire.
bool AreShotObstacles(Ship& me, Ship& enemy);

}  // namespace Utils
}  // namespace Quorvane
