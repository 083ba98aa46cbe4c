#pragma once

#include "core/components/BaseBehaviour.h"
#include "presentation/cameras/ShipCameraTarget.h"

namespace Quorvane {

/// The battle cameras, one of which is active.
// TODO: only what a ship asks of them is here.
class ShipCameras : public BaseBehaviour {
public:
    /// For each spawn of the local player's ship.
    void InitCam(const ShipCameraTarget& shipTarget) {}
};

}  // namespace Quorvane
