#pragma once

#include "core/Game.h"

namespace Quorvane {

/// The scene's camera and the port's.
void RegisterCameraTemplates(Templates& templates);

}  // namespace Quorvane
