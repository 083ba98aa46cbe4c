/*
 * Moves a rig along an ellipse around the ship and places a pivot relative to it. `Place` sets the
 * rig, then either leaves the pivot to the derived camera's `PlaceFar` or, in the other modes,
 * only raises it. In the far view a ray looks for obstacles, and its result steers the current
 * distance towards the player's desired one or towards the minimum. `InitAround` must come first,
 * since it supplies the target and all the distances.
 */
#include "battle/cameras/EllipseCameras.h"

#include "platform/physics/PhysicsWorld.h"
#include "presentation/cameras/CameraAxes.h"

namespace Quorvane {
namespace {

/// That far behind the rig, and `elevation` degrees above it.
Vec3 Behind(float elevation, float distance) {
    // A positive pitch tips forward down, so the negated vector points back and up: 30 degrees and
    // 50 give 25 up and about 43 back.
    return Math::Euler(elevation, 0, 0) * Math::Forward * -distance;
}

}  // namespace

void EllipseCamera::InitAround(const ShipCameraTarget& target, float distanceMultiplier) {
    ShipCamera::Init(target);
    _targetTransform = target.AttachTransform();
    GetNode().SetPosition(_targetTransform->Position());
    _ellipseMovement = EllipseMovement(_targetTransform, target.viewParameters);
    _currentHeight = _shipHeight = target.Height();
    // Every distance limit derives from this default. A ship 25 high with a multiplier of 2 gives
    // 50, and so a range from 12.5 to 200.
    _currentDistance = _desiredDistance = _defaultDistance = distanceMultiplier * _shipHeight;
}

void EllipseCamera::Place() {
    GetNode().SetPosition(_ellipseMovement.GetPosition(GetNode().Forward()));
    if (_cameraMode == CameraMode::Far) return PlaceFar();
    _currentHeight = FollowCamButtons(_currentHeight, _ellipseMovement.Radius(), 1.5f * _shipHeight);
    pivot->SetLocalPosition(Math::Up * _currentHeight);
}

void EllipseCamera::OnModeChanged(bool abrupt) {
    // Each change of mode turns the rig half round, which carries it to the opposite rim. The
    // pivot's own half turn in zoom cancels this, so the view keeps its heading.
    UpdateRotation({180, 0}, true);
    pivot->SetLocalEulerAngles({RestingPitch(), _cameraMode == CameraMode::Zoom ? -180 : 0, 0});
    ShipCamera::OnModeChanged(abrupt);
}

void EllipseCamera::UpdateDistance() {
    _desiredDistance = FollowCamButtons(_desiredDistance, 4 * _defaultDistance, MinDistance());
}

EllipseCamera::Obstacle EllipseCamera::UpdateCollisionRaycast(Vec3 direction) {
    const float back = std::abs(pivot->LocalPosition().z);
    // The ray starts as far ahead of the pivot as the pivot stands behind the rig, and runs back
    // past it by half the default distance. With 40 and 50 it is 65 long: a hit at 30 is in the
    // way, one at 50 lies beyond.
    const Vec3 origin = pivot->Position() + direction * back;
    const auto hit = GetEngine().Get<PhysicsWorld>().Raycast(origin, -direction, back + _defaultDistance / 2, hitMask);
    // The distance is left alone here; letting the camera out would drive it into what stands
    // behind it, and it would swing in and out.
    if (hit && hit->distance > back) return Obstacle::Beyond;

    _currentDistance =
        Math::MoveTowards(_currentDistance, hit ? MinDistance() : _desiredDistance, smoothCollision * DeltaTime());
    return hit ? Obstacle::InTheWay : Obstacle::None;
}

void CustomCamera::Enable(Vec2) {
    FaceBow(*_targetTransform);
    // Must precede the forced update, which takes this angle as its base.
    _currentAngle = startCamAngle;
    UpdateRotation({}, true);
    Activate();
}

void CustomCamera::UpdateRotation(Vec2 camRot, bool force) {
    AddYaw(camRot.x, force);
    // Forced, the tilt starts from the angle shown; otherwise input adds to the target, which the
    // shown angle then eases after.
    _rotation.y = Math::Clamp((force ? _currentAngle : _rotation.y) + camRot.y, minCamAngle, maxCamAngle);
    TurnRig(Math::Euler(0, _rotation.x, 0), force);
    _currentAngle = force ? _rotation.y : Math::LerpAngle(_currentAngle, _rotation.y, smoothTurning * DeltaTime());
}

void CustomCamera::PlaceFar() {
    UpdateCollisionRaycast(GetNode().Forward());
    UpdateDistance();
    pivot->SetLocalPosition(Behind(-_currentAngle, _currentDistance));
    pivot->LookAt(GetNode().Position() + _targetTransform->Up() * _currentDistance / 2.f);
}

void DiduvozCamera::Init(const ShipCameraTarget& target) {
    InitAround(target, distanceMultiplier);
    _cameraMode = CameraMode::Far;
    _currentAngle = angleBetweenCamAndShip;
    pivot->SetLocalEulerAngles({camXAngle, 0, 0});
    SetPivot(_currentAngle, _currentDistance);
}

void DiduvozCamera::Enable(Vec2 rotation) {
    FaceBow(*_targetTransform);
    UpdateRotation(rotation, true);
    // The mode is set without `OnModeChanged`, so the pivot's rotation is reset by hand; after a
    // zoom it would still be turned backwards.
    _cameraMode = CameraMode::Far;
    pivot->SetLocalEulerAngles({camXAngle, 0, 0});
    Activate();
}

void DiduvozCamera::UpdateRotation(Vec2 camRot, bool force) {
    AddYaw(camRot.x, force);
    TurnRig(Math::Euler(0, _rotation.x, 0), force);
}

void DiduvozCamera::PlaceFar() {
    constexpr float AngleOverObstacle = 70;
    const Obstacle obstacle = UpdateCollisionRaycast(pivot->Forward());
    if (obstacle != Obstacle::Beyond) {
        const float wanted = obstacle == Obstacle::None ? angleBetweenCamAndShip : AngleOverObstacle;
        // The tenth turns the speed into degrees: 20 gives 2 a second, so the rise from 32 to 70
        // takes 19 seconds.
        _currentAngle = Math::MoveTowardsAngle(_currentAngle, wanted, smoothCollision / 10 * DeltaTime());
    }
    UpdateDistance();
    SetPivot(_currentAngle, _currentDistance);
}

void DiduvozCamera::SetPivot(float angle, float distance) {
    pivot->SetLocalPosition(Behind(angle, distance) + Math::Up * _ellipseMovement.Radius());
}

}  // namespace Quorvane
