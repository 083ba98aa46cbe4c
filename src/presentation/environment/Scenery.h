#pragma once

#include "base/Curve.h"
#include "core/components/BaseObj.h"

namespace Platform {
class ParticleSystem;
}

namespace Quorvane {

/// Makes the spray of its node's particle system grow with the speed at which the node moves.
class ShipSpray : public Component {
public:
    /// The speed at which `curve` is read at 1.
    static constexpr float FullSpeed = 15;

    float size = 1;
    float startSpeed = 1;
    Curve curve;

private:
    void OnCreate() override;
    void OnPhysicsStep() override;

    Ref<ParticleSystem> _particles;
    Vec3 _lastPosition;
};

/// Keeps a sheet of fog under the camera.
class FogMesh : public BaseObj {
private:
    void OnFrame() override;
};

/// Switches its light's shadows off on a device with little memory.
class LightHelper : public Component {
public:
    /// In megabytes.
    int shadowMinMemorySize = 1024;

private:
    void OnCreate() override;
};

}  // namespace Quorvane
