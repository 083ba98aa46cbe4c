#pragma once

#include <optional>

#include "base/Math.h"
#include "battle_rules/contracts/Enums.h"

namespace Quorvane {

/// Which way a ship that has left the battle area must turn; `MaxSide` when she is already heading back, and empty
/// inside the area. `mapCoords` run from -1 to 1 across it, and `heading` is the yaw from -180 to 180.
inline std::optional<Contracts::Enums::Broadside> SideToTurnBack(Vec2 mapCoords, float heading) {
    using enum Contracts::Enums::Broadside;
    const auto between = [heading](float from, float to) { return from < heading && heading < to; };
    const auto side = [](bool right, bool left) { return right ? Right : left ? Left : MaxSide; };

    if (mapCoords.y > 1) return side(between(0, 175), between(-175, 0));
    if (mapCoords.y < -1) return side(heading < -5, heading > 5);
    if (mapCoords.x > 1) return side(heading > 90 || heading < -95, between(-85, 90));
    if (mapCoords.x < -1) return side(between(-90, 85), heading < -90 || heading > 95);
    return std::nullopt;
}

}  // namespace Quorvane
