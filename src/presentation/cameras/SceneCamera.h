#pragma once

#include "core/components/SceneCameraBase.h"

namespace Quorvane {

/// The one camera that the game is drawn through. Whoever needs the view mounts it with `Boot::PlaceCam`.
class SceneCamera final : public SceneCameraBase {
public:
    // Set by the template.
    /// Where the virtual camera stands in the workshop, beside its mount.
    Vec3 startRigPosition;
    /// How far each of the 32 layers is drawn; empty for no limits.
    std::vector<float> layerDistances;

    Platform::Camera& Camera() const override { return *_camera; }
    Quorvane::VirtualCamera& VirtualCamera() override { return _virtualCamera; }
    Vec3 WorldToScreen(Vec3 world) const override { return _camera->WorldToScreenPoint(world); }

    float FielOfView() const override { return _camera->fieldOfView; }
    void SetFov(float value) override { _camera->fieldOfView = value; }
    void SetFovSmoothly(float value, float speed = 1) override;
    void ResetFov() override;

    /// While the brain is on, the virtual camera drives the real one. The port turns it on and a battle off.
    /// Back in the port after a finished battle, the rig looks at the port's ship.
    void SetSinematicBrainState(bool state, bool matchFinished = false) override;
    void SetFovForRigSmoothly(float targetValue, float duration) override;
    void SetFovForRigInstantly(float targetValue) override { _virtualCamera.fieldOfView = targetValue; }
    void SetLocalRigPositionToWorkshopMode(float duration, const Curve& animationCurve) override;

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
