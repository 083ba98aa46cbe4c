#pragma once

#include "core/Game.h"
#include "platform/widgets/AllWidgets.h"

namespace Quorvane {

enum class ShipStat {
    Guns,
    Falconets,
    Hull,
    Damage,
    Broadside,
    Speed,
    Range,
    Reload,
    FalconetRange,
    FalconetReload,
    Mobility
};

/// Adds a line with the figure's icon and name to a column, so that it looks the same on every panel. Answers the text
/// for its value.
Ref<Text> StatLine(Node& column, ShipStat stat);

}  // namespace Quorvane
