#pragma once

#include "base/Curve.h"
#include "core/components/BaseBehaviour.h"
#include "platform/render/Camera.h"

namespace Quorvane {

/// A stand-in that the real camera follows while the rig's brain is on.
struct VirtualCamera {
    Ref<Node> node;
    Ref<Node> lookAt;
    float fieldOfView = 50;
};

/// The one camera that the game is drawn through, as `Boot` holds it and hands it out. The presentation's
/// `SceneCamera` is it; the start scene hands it in.
class SceneCameraBase : public BaseBehaviour {
public:
    virtual Platform::Camera& Camera() const = 0;
    virtual Quorvane::VirtualCamera& VirtualCamera() = 0;
    /// Window pixels, and in z the metres ahead of the camera.
    virtual Vec3 WorldToScreen(Vec3 world) const = 0;

    virtual float FielOfView() const = 0;
    virtual void SetFov(float value) = 0;
    /// Always takes 0.2 s, and waits for a change that is under way.
    virtual void SetFovSmoothly(float value, float speed = 1) = 0;
    /// Also brings the virtual camera to the real one's mount.
    virtual void ResetFov() = 0;

    /// While the brain is on, the virtual camera drives the real one. The port turns it on and a battle off.
    virtual void SetSinematicBrainState(bool state, bool matchFinished = false) = 0;
    virtual void SetFovForRigSmoothly(float targetValue, float duration) = 0;
    virtual void SetFovForRigInstantly(float targetValue) = 0;
    virtual void SetLocalRigPositionToWorkshopMode(float duration, const Curve& animationCurve) = 0;
};

}  // namespace Quorvane
