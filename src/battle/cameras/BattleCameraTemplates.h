#pragma once

#include "core/Game.h"

namespace Quorvane {

class ShipCameras;

/// The spectator's camera. The scene's and the port's are registered with the presentation's templates.
void RegisterBattleCameraTemplates(Templates& templates);

/// Builds the four battle cameras under the battle system's root.
ShipCameras& AddShipCameras(Node& root);

}  // namespace Quorvane
