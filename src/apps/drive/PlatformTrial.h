#pragma once

#include "core/Game.h"

namespace Quorvane {

/// A test scene for `show`, in the port: every themed widget, beside a buoy that a steady force pushes through the sea
/// against its drag.
void LayPlatformTrial(Node& root);

/// Every ship's icon in a grid, with its rank and template.
void LayShipSheet(Node& root);

}  // namespace Quorvane
