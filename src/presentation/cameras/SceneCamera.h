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

/// The one camera that the game is drawn through. Whoever needs the view mounts it with `Boot::PlaceCam`.
class SceneCamera final : public BaseBehaviour {
public:
    // Set by the template.
    /// Where the virtual camera stands in the workshop, beside its mount.
    Vec3 startRigPosition;
    /// How far each of the 32 layers is drawn; empty for no limits.
    std::vector<float> layerDistances;

    Platform::Camera& Camera() const { return *_camera; }
    Quorvane::VirtualCamera& VirtualCamera() { return _virtualCamera; }
    /// Window pixels, and in z the metres ahead of the camera.
    Vec3 WorldToScreen(Vec3 world) const { return _camera->WorldToScreenPoint(world); }

    float FielOfView() const { return _camera->fieldOfView; }
    void SetFov(float value) { _camera->fieldOfView = value; }
    /// Always takes 0.2 s, and waits for a change that is under way.
    void SetFovSmoothly(float value, float speed = 1);
    /// Also brings the virtual camera to the real one's mount.
    void ResetFov();

    /// While the brain is on, the virtual camera drives the real one. The port turns it on and a battle off.
    /// Back in the port after a finished battle, the rig looks at the port's ship.
    void SetSinematicBrainState(bool state, bool matchFinished = false);
    void SetFovForRigSmoothly(float targetValue, float duration);
    void SetFovForRigInstantly(float targetValue) { _virtualCamera.fieldOfView = targetValue; }
    void SetLocalRigPositionToWorkshopMode(float duration, const Curve& animationCurve);

private:
    void OnCreate() override;
    void OnLateFrame() override;
    Routine UpdateFov(float to, float duration);

    Ref<Platform::Camera> _camera;
    Quorvane::VirtualCamera _virtualCamera;
    float _defaultFov = 0;
    bool _rigBrain = false;
    bool _inProcess = false;
};

/// Always shows the same face to the camera.
class CameraFacer final : public BaseBehaviour {
    void OnFrame() override;
};

/// Marks a node of a scene, and does nothing.
class CameraSaver final : public BaseBehaviour {};

}  // namespace Quorvane
