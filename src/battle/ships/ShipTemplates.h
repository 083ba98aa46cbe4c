#pragma once

#include "core/Game.h"

namespace Quorvane {

/// "Ship", "Ball", "BotNavAgent" and the pooled parts of the guns.
void RegisterShipTemplates(Templates& templates);

}  // namespace Quorvane
