#pragma once

#include "presentation/views/ViewData.h"

namespace Quorvane {

/// Fills the registry with the game's colours, icons, windows and models.
void Lay(ViewData& views, Node& root);

}  // namespace Quorvane
