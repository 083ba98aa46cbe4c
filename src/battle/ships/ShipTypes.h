#pragma once

#include "battle_rules/contracts/Enums.h"
#include "core/Game.h"

namespace Moravel::Models {
struct ShipDummy;
}

namespace Quorvane {

using ::Contracts::CannonballType;
using ::Contracts::HullPartType;
using ::Contracts::PartType;
using ::Contracts::ShipCategory;
using ::Contracts::Enums::Broadside;
using Moravel::Models::ShipDummy;

class Player;
class Ship;

/// Seconds of game time, by which reloads, volleys and the move correctors go.
inline double GameTime() {
    return Host().Time().now;
}

}  // namespace Quorvane
