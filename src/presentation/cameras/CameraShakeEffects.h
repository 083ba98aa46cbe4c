#pragma once

#include "core/Game.h"
#include "platform/render/CameraShaker.h"

namespace Quorvane {

/// How the camera shakes for what happens to the local player's ship.
struct CameraShakeEffects {
    CameraShakeInstance ShipBallShoot;
    CameraShakeInstance ShipCollide;
    CameraShakeInstance ShipLightDamageReceived;
    CameraShakeInstance ShipHeavyDamageReceived;
};

}  // namespace Quorvane
