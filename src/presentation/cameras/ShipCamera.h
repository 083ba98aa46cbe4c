#pragma once

#include "core/components/BaseBehaviour.h"
#include "platform/render/CameraShaker.h"

namespace Quorvane {

/// The base of the battle cameras.
// TODO: only what a ship asks of it is here.
class ShipCamera : public BaseBehaviour {
public:
    Ref<Platform::CameraShaker> cameraShaker;  // Set by the template.

    /// May be null.
    Platform::CameraShaker* CameraShaker() const { return cameraShaker.Get(); }
};

}  // namespace Quorvane
