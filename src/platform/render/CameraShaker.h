#pragma once

#include <vector>

#include "base/Math.h"
#include "platform/scene/Component.h"

namespace Platform {

/// One jolt: it swells, then dies away.
struct CameraShakeInstance {
    float Magnitude = 1;
    /// How fast it trembles: about this many swings a second.
    float Roughness = 1;
    float FadeInTime = 0;
    float FadeOutTime = 0;
    /// Metres and degrees along each axis, at a magnitude of 1.
    Vec3 PositionInfluence{0.15f};
    Vec3 RotationInfluence{1};
};

/// Shakes the camera slot below it. It owns its node's local pose, so give it a node of its own.
class CameraShaker : public Component {
public:
    /// Shakes add up.
    void Shake(const CameraShakeInstance& shake);
    bool IsShaking() const { return !_shakes.empty(); }

private:
    struct RunningShake {
        CameraShakeInstance shake;
        float age;
        float seed;
    };

    void OnFrame() override;
    void OnDisable() override;
    void Apply();

    std::vector<RunningShake> _shakes;
};

}  // namespace Platform
