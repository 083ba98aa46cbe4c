#pragma once

#include "core/Game.h"

namespace Quorvane {

/// "UIRoot", the system windows and the reward rows.
void RegisterFrameworkTemplates(Templates& templates);

}  // namespace Quorvane
