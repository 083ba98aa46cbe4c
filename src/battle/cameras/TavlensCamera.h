#pragma once

#include "battle/cameras/HighOrbit.h"
#include "battle/cameras/ShipCamera.h"
#include "core/components/BaseObj.h"

namespace Quorvane {

/// The high orbit as a battle camera.
class TavlensCamera final : public ShipCamera, public HighOrbit {
public:
    /// How far the pivot stands behind the ship, in pivot heights.
    float zCoeff = 1.5f;

    void Init(const ShipCameraTarget& target) override;
    void Enable(Vec2 rotation) override;
    void UpdateRotation(Vec2 camRot, bool force) override;

    /// Zooms in, and out, whatever the mode.
    void CamUp() { SetMode(CameraMode::Zoom); }
    void CamDown() { SetMode(CameraMode::Far); }
    float OrbitX() const { return _rotation.x; }
    float OrbitY() const { return _rotation.y; }

private:
    void Place() override;
    void OnModeChanged(bool abrupt) override;
    void SetMode(CameraMode mode);
};

/// The high orbit on its own: pooled, without a lock-on, reading the player's input itself. No battle uses it.
class SimpleShipCamera final : public BaseObj, public HighOrbit {
public:
    float startOrbitX = 7;
    float minDistanceForY = 45;
    float smoothTurning = 10;
    /// Lets the line of sight set off the tutorial's look targets.
    bool tutorRayCasterIsActive = false;

    SimpleShipCamera() { startOrbitY = -7; }

    void Init(Node& target, float frontDist, float minShootDistance, float maxShootDistance, float heightCoeff);
    void Deinit();
    void Rotate(Vec2 rot);
    void LookAt(const Node& lookTarget);
    void CamUp();
    void CamDown();

    Node& CamSlot() const { return *_camSlot; }
    Vec3 Direction() const { return _camSlot->Forward(); }
    bool IsZoom() const { return _cameraMode == CameraMode::Zoom; }
    Platform::CameraShaker& CameraShaker() const { return *_cameraShaker; }
    float OrbitX() const { return _orbit.x; }
    float OrbitY() const { return _orbit.y; }

private:
    void OnSpawn() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;
    void CastTutorRay();

    Ref<Node> _camSlot;
    Ref<Platform::CameraShaker> _cameraShaker;
    CameraMode _cameraMode = CameraMode::Far;
    Vec2 _orbit;
    Subscription _zoomButton;
};

}  // namespace Quorvane
