#pragma once

#include "core/Game.h"

namespace Quorvane {

/// A test scene for `show`, in the port: every themed widget, beside a buoy that a steady force pushes through the sea
/// against its drag.
void LayPlatformTrial(Node& root);

}  // namespace Quorvane
