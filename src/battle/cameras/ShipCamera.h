#pragma once

#include "battle/cameras/ShipCameraLockOnController.h"
#include "battle/cameras/ShipCameraTarget.h"
#include "core/components/BaseBehaviour.h"
#include "platform/render/CameraShaker.h"

namespace Quorvane {

enum class CameraMode { Far, Zoom };

/// The base of the battle cameras. Each only moves a slot, in which the scene camera sits while that one is active.
///
/// Where it looks decides which guns bear. It locks by itself onto an enemy that comes into its line of sight, and then
/// keeps her at the same bearing until the player turns away.
class ShipCamera : public BaseBehaviour {
public:
    // Set by the template.
    Ref<Platform::CameraShaker> cameraShaker;
    Ref<Node> camSlot;
    float smoothTurning = 10;

    virtual void Init(const ShipCameraTarget& target);
    virtual void Enable(Vec2 rotation) = 0;
    using BaseBehaviour::Enable;
    /// Also leaves the zoom.
    void Disable() override;
    /// The lock survives it, and goes on after the next `Init`.
    virtual void Deinit();
    virtual bool IsInited() const { return static_cast<bool>(_targetTransform); }

    /// Once a frame, for the active camera.
    void UpdateCamera();
    /// Adds to the yaw and to the camera's second angle. `force` applies it at once.
    virtual void UpdateRotation(Vec2 camRot, bool force) = 0;
    /// Without `snap`, a tenth of the way.
    void LookAt(Vec3 lookTargetPosition, bool snap);
    void LookAtOffset(const Ship* targetShip, float offsetAngle, bool snap);
    void LookAtOffset(Vec3 lookTargetPosition, float offsetAngle, bool snap);
    /// How far to the left of the line of sight the ship bears.
    float CalculateCameraHorizontalOffset(const Ship* shipTarget) const;

    Node& CamSlot() const { return *camSlot; }
    Vec3 Direction() const { return camSlot->Forward(); }
    /// May be null.
    Platform::CameraShaker* CameraShaker() const { return cameraShaker.Get(); }
    CameraMode Mode() const { return _cameraMode; }
    /// For the HUD. No battle camera reports either.
    bool IsZoom() const { return false; }
    Ship* HitShip() const { return nullptr; }

    bool LockingEnabled() const { return _lockingEnabled; }
    void SetLockingEnabled(bool enabled) { _lockingEnabled = enabled; }
    /// The enemy that it is locked onto, or null.
    Ship* ShipTarget() const { return _shipTarget.Get(); }
    void SetShipTarget(Ref<Ship> target) { _shipTarget = target; }
    Ship* PotentialTarget() const { return _lockOnController ? _lockOnController->ShipTarget.Get() : nullptr; }
    float OffsetAngle() const { return _offsetAngle; }
    /// Makes that ship's indicator stand out from the others; null makes all alike.
    static void MarkTarget(Ship* target);

protected:
    /// Moves the rig and the slot for this frame.
    virtual void Place() = 0;
    /// The zoom button switched `_cameraMode`, or the camera was disabled while zoomed, which is `abrupt`.
    virtual void OnModeChanged(bool abrupt);
    /// The end of every `Enable`.
    void Activate();
    /// Looks the way the ship heads, plus `yaw`.
    void FaceBow(const Node& ship, float yaw = 0);
    /// Adds to the yaw. With `force` it starts from where the rig really points.
    void AddYaw(float degrees, bool force);
    void TurnRig(Quat target, bool force);

    CameraMode _cameraMode = CameraMode::Far;
    Ref<Node> _targetTransform;
    /// The yaw, and the second angle of the kind of camera.
    Vec2 _rotation;

private:
    void OnZoom();
    void UpdateLock();
    Ship* ChooseTarget();
    void LockOn(Ship* ship);
    Vec3 Origin() const { return (_targetTransform ? *_targetTransform : GetNode()).Position(); }

    std::optional<ShipCameraLockOnController> _lockOnController;
    bool _lockingEnabled = true;
    Ref<Ship> _shipTarget;
    float _offsetAngle = 0;
    Subscription _zoomButton;
};

}  // namespace Quorvane
