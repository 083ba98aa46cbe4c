#pragma once

#include "core/Game.h"

namespace Quorvane {

/// The templates of every screen, window and list item.
void RegisterUITemplates(Templates& templates);

}  // namespace Quorvane
