#pragma once

#include "battle/cameras/ShipCamera.h"
#include "platform/scene/Layers.h"

namespace Quorvane {

/// A battle camera whose rig rides the rim of an ellipse around the hull. Zoomed in, the rig crosses to the far rim and
/// looks outward from there.
class EllipseCamera : public ShipCamera {
public:
    // Set by the template.
    /// The node below the rig that this camera moves.
    Ref<Node> pivot;
    LayerMask hitMask = 0;
    /// Metres a second.
    float smoothCollision = 20;

protected:
    enum class Obstacle { None, Beyond, InTheWay };

    void InitAround(const ShipCameraTarget& target, float distanceMultiplier);
    /// Looks back at the pivot along `direction`, and brings the camera in or lets it out.
    Obstacle UpdateCollisionRaycast(Vec3 direction);
    void UpdateDistance();
    virtual void PlaceFar() = 0;
    /// The pivot's pitch when it is not aimed anew each frame.
    virtual float RestingPitch() const { return 0; }

    EllipseMovement _ellipseMovement;
    float _currentDistance = 0;
    float _currentAngle = 0;

private:
    void Place() final;
    void OnModeChanged(bool abrupt) final;
    float MinDistance() const { return _defaultDistance / 4; }

    float _shipHeight = 0;
    float _currentHeight = 0;
    float _defaultDistance = 0;
    float _desiredDistance = 0;
};

/// Lets the player tilt the view, and always faces its rig. Its angles are negative above the ship.
class CustomCamera final : public EllipseCamera {
public:
    float startCamAngle = 30;
    float minCamAngle = -70;
    float maxCamAngle = -10;

    void Init(const ShipCameraTarget& target) override { InitAround(target, 2); }
    void Enable(Vec2 rotation) override;
    void UpdateRotation(Vec2 camRot, bool force) override;

private:
    void PlaceFar() override;
};

/// Keeps one pitch, and rises over what comes in its way.
class DiduvozCamera final : public EllipseCamera {
public:
    float angleBetweenCamAndShip = 30;
    float camXAngle = 4;
    float distanceMultiplier = 2;

    void Init(const ShipCameraTarget& target) override;
    void Enable(Vec2 rotation) override;
    void UpdateRotation(Vec2 camRot, bool force) override;

private:
    void PlaceFar() override;
    float RestingPitch() const override { return camXAngle; }
    void SetPivot(float angle, float distance);
};

}  // namespace Quorvane
