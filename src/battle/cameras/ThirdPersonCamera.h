#pragma once

#include "base/Curve.h"
#include "battle/cameras/ShipCamera.h"
#include "platform/scene/Layers.h"

namespace Quorvane {

/// The tuning of the third-person camera. A ship's view may carry one of its own. Pitch grows downward.
class VoskCameraSettings final : public Component {
public:
    // The look point, from the rig: sideways, up and back.
    float displ = 0;
    float height = 0.3f;
    float shift = 0;

    /// How far the camera falls back at full speed.
    float velShift = 3;
    float velLerpSpeed = 4;
    float maxVelocity = 20;
    float minVelocityTreshold = 3;

    float cameraViewMinAngle = -20;
    float cameraViewMaxAngle = 40;

    /// How far behind and above the look point the camera stands, by its tilt within these limits.
    Curve xShiftByAngle;
    Curve yShiftByAngle;
    float vertPosClampAngleMin = -20;
    float vertPosClampAngleMax = 40;
    float posShiftMultiplier = 1;
};

/// The chase camera that a new player gets: it turns freely, climbs as it tilts, falls back as the ship gathers way,
/// and tilts further down while land stands between it and where it would be.
class ThirdPersonCamera final : public ShipCamera {
public:
    // Set by the template.
    Ref<VoskCameraSettings> settings;
    /// Takes `settings` as they are, instead of fitting them to each ship's size.
    bool setFromDefault = false;
    LayerMask layer = 0;
    float yRotationSensitivityMultiplier = 0;
    bool moveByEllipse = false;
    /// The yaw from the bow, and the pitch.
    Vec2 startRotation{30, 20};

    void Init(const ShipCameraTarget& target) override;
    void Enable(Vec2 rotation) override;
    void Deinit() override;
    bool IsInited() const override { return _target.has_value(); }
    void UpdateRotation(Vec2 camRot, bool force) override;

private:
    void Place() override;
    void UpdateCameraTransform();
    void FitSettings(const ShipViewParameters& size);
    /// The smoothed speed, from 0 to `maxVelocity`.
    float UpdateSpeed();
    const VoskCameraSettings& Tuning() const { return _shipSettings ? *_shipSettings : *settings; }

    std::optional<ShipCameraTarget> _target;
    Ref<VoskCameraSettings> _shipSettings;
    EllipseMovement _ellipseMovement;
    float _prevVel = 0;
    /// Where the slot was last put, which it keeps while land stands between.
    std::optional<Vec3> _slotPlace;
};

}  // namespace Quorvane
