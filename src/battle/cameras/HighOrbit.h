#pragma once

#include "core/Game.h"
#include "platform/physics/PhysicsWorld.h"

namespace Quorvane {

class Ship;

/// The geometry of a camera that circles high above a ship, as far out as her size asks, and that zooms from just
/// ahead of her. Below the rig is a pivot that pitches, and below that the boom that carries the camera.
/// Vertical angles are positive upward.
class HighOrbit {
public:
    // Set by the template.
    Ref<Node> pivot;
    Ref<Node> boom;
    LayerMask hitMask = 0;
    /// The distance for a ship 25 m high whose camera distance is 25 m.
    float farModeDistCoeff = 82;
    float pivotHeightCoeff = 2.14f;
    float minDistance = 35, maxDistance = 100;
    float minDistAngle = 0, maxDistAngle = 0;
    float startOrbitY = -20;
    /// Must be negative, or the zoomed view has no height to move in.
    float zoomAngle = 10;
    float zoomFOV = 10;
    float zoomHeightMin = 2.5f;
    float zoomScrollSpeed = 0, zoomHorizontalSpeed = 0;

    Event<> RotationChanged;

    void Lock();
    void Unlock();
    /// Finds what lies in the middle of the view.
    void UpdateAimRaycast();
    Vec3 Point() const { return _hitPoint; }
    Node* HitObject() const { return _hitObject.Get(); }
    Ship* AimedShip() const { return _hitShip.Get(); }
    /// Limits the tilt to what looks at the water within the guns' range.
    void CalcAngleRestrictions();

protected:
    struct Subject {
        Ref<Node> ship;
        float frontDistance = 0;
        float height = 0;
        float minShootingDistance = 0;
        float maxShootingDistance = 0;
    };

    /// Starts in the far view. `zoomReach` scales how high the zoomed view may go.
    void Follow(const Subject& subject, float zoomReach, Vec2& orbit);
    void ZoomIn(Vec2& orbit);
    void ZoomOut(Vec2& orbit);
    /// Adds the player's input to the yaw and the vertical angle, or to the height of the zoomed view.
    void Steer(Vec2 input, bool zoomed, Vec2& orbit);
    void PlaceZoomed(float verticalAngle);
    /// `pivotSetback` is in pivot heights; `boomHeight` in metres.
    void PlaceFar(float pivotSetback, float boomHeight);

    Subject _subject;
    float _modeDistance = 0;
    bool _isLock = false;

private:
    void CalcFarMode();
    void UpdateCollisionRaycast();
    float AngleDownTo(float distance) const;
    float ShootingDistance() const;

    float _farModeDist = 0;
    float _desiredModeDistance = 0;
    float _desiredMinDistance = 0;
    float _pivotHeight = 0;
    float _desiredPivotHeight = 0;
    float _zoomAngleTanCoeff = 0;
    float _zoomHeightMax = 0;
    float _zoomHeightCurrent = 0;

    Vec3 _hitPoint;
    Vec3 _hitWaterplanePoint;
    Ref<Node> _hitObject;
    Ref<Ship> _hitShip;
    std::vector<RaycastHit> _hits;
};

}  // namespace Quorvane
