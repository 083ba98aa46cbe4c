#pragma once

#include "core/Game.h"

namespace Quorvane {

class ShipCameras;

/// The scene's camera, the port's and the spectator's.
void RegisterCameraTemplates(Templates& templates);

/// Builds the four battle cameras under the battle system's root.
ShipCameras& AddShipCameras(Node& root);

}  // namespace Quorvane
