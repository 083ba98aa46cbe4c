#pragma once

#include "core/Game.h"

namespace Quorvane {

/// The widgets that are on screen while the player sails, and the battle system.
void RegisterHudTemplates(Templates& templates);

}  // namespace Quorvane
