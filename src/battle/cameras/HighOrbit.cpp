/*
 * Computes where a two-joint camera rig stands around a ship, in a far view that tilts at the
 * pivot and a zoomed view that slides up and down at a fixed angle. `Follow` sets the subject and
 * must come before the rest, because the zoom slope and the pivot height are derived there. The
 * placing methods work with current values that ease towards desired ones. The aim ray feeds back
 * into this: the water point it last met decides the tilt on zooming out and the height on zooming
 * in.
 */
#include "battle/cameras/HighOrbit.h"

#include "battle/ships/Ship.h"
#include "battle/ships/ShipCollider.h"
#include "core/CoreServices.h"
#include "core/boot/Boot.h"
#include "core/util/Utils.h"
#include "presentation/cameras/CameraAxes.h"
#include "presentation/cameras/CameraScreen.h"
#include "presentation/cameras/SceneCamera.h"

namespace Quorvane {

void HighOrbit::Lock() {
    _isLock = true;
    Log::Info("LOCK CAMERA");
}

void HighOrbit::Unlock() {
    _isLock = false;
    Log::Info("UNLOCK LOCK CAMERA");
}

void HighOrbit::Follow(const Subject& subject, float zoomReach, Vec2& orbit) {
    _subject = subject;
    _zoomAngleTanCoeff = std::tan(-zoomAngle * Math::Deg2Rad);
    // The height from which a line at the zoom angle reaches the water at full range. At -3
    // degrees, with a range of 1000 and a front distance of 50, it is about 49.8 before scaling.
    _zoomHeightMax = _zoomAngleTanCoeff * (subject.maxShootingDistance - subject.frontDistance) * zoomReach;
    // Fills in the desired distance and height that the next lines copy, so the view starts
    // settled. The tilt it chooses is replaced by `startOrbitY`.
    ZoomOut(orbit);

    _farModeDist = _modeDistance = _desiredModeDistance;
    _pivotHeight = _desiredPivotHeight;
    orbit.y = startOrbitY;
    pivot->SetLocalPosition(Math::Up * _pivotHeight);
    pivot->SetLocalEulerAngles({-orbit.y, 0, 0});
    boom->SetLocalPosition(Math::Forward * -_modeDistance);
}

void HighOrbit::CalcFarMode() {
    // Height and length each add half for a large ship: 60 high with a front distance of 104 gives
    // 2, twice the distance of the base size.
    const float size = 1 + (_subject.height - 25) / 35 * 0.5f + (_subject.frontDistance - 25) / 79 * 0.5f;
    _desiredModeDistance = farModeDistCoeff * size;
    _desiredPivotHeight = _desiredModeDistance / pivotHeightCoeff;
    _desiredMinDistance = minDistance * size;
}

float HighOrbit::ShootingDistance() const {
    return _subject.ship ? glm::length(Math::Flat(_hitWaterplanePoint - _subject.ship->Position())) : 0;
}

float HighOrbit::AngleDownTo(float distance) const {
    // `atan2` accepts a distance of 0, the result without a ship, and gives -90. A height of 40
    // gives -21.8 at 100 and -2.3 at 1000, so the nearest range sets the lower limit.
    return -std::atan2(_desiredPivotHeight, distance) * Math::Rad2Deg;
}

void HighOrbit::CalcAngleRestrictions() {
    maxDistAngle = AngleDownTo(_subject.maxShootingDistance);
    minDistAngle = AngleDownTo(_subject.minShootingDistance);
}

void HighOrbit::ZoomOut(Vec2& orbit) {
    CalcFarMode();
    // Tilts towards the water that was last aimed at, so leaving the zoom keeps the target in
    // view.
    orbit.y = AngleDownTo(ShootingDistance());
    pivot->SetLocalEulerAngles({-orbit.y, 0, 0});
    boom->SetLocalRotation({});
    Boot::SceneCamera().SetFovSmoothly(60);
    CoreServices::Require<ICameraScreen>().SetZoom(false);
}

void HighOrbit::ZoomIn(Vec2& orbit) {
    orbit.y = zoomAngle;
    // Picks the height at which the fixed angle meets the water at the aimed distance: at -3
    // degrees, 550 away with a front distance of 50, about 26.2.
    const float height = (ShootingDistance() - _subject.frontDistance) * _zoomAngleTanCoeff;
    _zoomHeightCurrent = Math::Clamp(height, zoomHeightMin, _zoomHeightMax);
    Boot::SceneCamera().SetFovSmoothly(zoomFOV);
    CoreServices::Require<ICameraScreen>().SetZoom(true);
}

void HighOrbit::Steer(Vec2 input, bool zoomed, Vec2& orbit) {
    orbit.x = Utils::WrapAngle(orbit.x + input.x * (zoomed ? zoomHorizontalSpeed : 1));
    // In zoom the angle is pinned and vertical input goes to the height below instead.
    orbit.y = zoomed ? zoomAngle : Math::Clamp(orbit.y + input.y, minDistAngle, maxDistAngle);
    if (zoomed)
        _zoomHeightCurrent = Math::Clamp(_zoomHeightCurrent + input.y * zoomScrollSpeed, zoomHeightMin, _zoomHeightMax);
}

void HighOrbit::PlaceZoomed(float verticalAngle) {
    // The pivot is neutral here, so the boom alone carries the height, the offset to the bow and
    // the tilt.
    pivot->SetLocalPosition({});
    pivot->SetLocalRotation({});
    boom->SetLocalPosition({0, _zoomHeightCurrent, _subject.frontDistance});
    boom->SetLocalEulerAngles({-verticalAngle, 0, 0});
}

void HighOrbit::PlaceFar(float pivotSetback, float boomHeight) {
    _farModeDist = FollowCamButtons(_farModeDist, maxDistance, _desiredMinDistance);
    // Reads the far distance just updated, and the pivot as the previous frame left it.
    UpdateCollisionRaycast();
    pivot->SetLocalPosition({0, _pivotHeight, -pivotSetback * _desiredPivotHeight});
    boom->SetLocalPosition({0, boomHeight, -_modeDistance});

    // A quarter of the gap per frame at 60 frames a second. The eased values are used from the
    // next frame on.
    const float blend = 15 * Host().Time().delta;
    _modeDistance = Math::Lerp(_modeDistance, _desiredModeDistance, blend);
    _pivotHeight = Math::Lerp(_pivotHeight, _desiredPivotHeight, blend);
}

void HighOrbit::UpdateCollisionRaycast() {
    const auto hit =
        Host().Get<PhysicsWorld>().SphereCast(pivot->Position(), 1, -pivot->Forward(), _farModeDist, hitMask);
    const float step = 150 * Host().Time().delta;
    const float reach = glm::length(boom->LocalPosition());
    if (!hit) {
        _desiredModeDistance = Math::MoveTowards(_desiredModeDistance, _farModeDist, step);
    } else if (hit->distance < reach) {
        // Something stands between pivot and camera, so the goal jumps at once to 1 short of it: a
        // hit at 30 gives 29. In the other two cases the goal moves at no more than 150 a second.
        _desiredModeDistance = reach <= 1 ? 1 : hit->distance - 1;
    } else {
        const float clear = reach <= 1 ? 1 : Math::Clamp(hit->distance - 1, minDistance, maxDistance);
        _desiredModeDistance = Math::MoveTowards(_desiredModeDistance, clear, step);
    }
}

void HighOrbit::UpdateAimRaycast() {
    constexpr float Horizon = 10'000;
    _hitObject = nullptr;
    _hitShip = nullptr;
    if (!boom || !_subject.ship) return;

    Host().Get<PhysicsWorld>().RaycastAll(boom->Position(), boom->Forward(), Horizon, DefaultRaycastLayers, _hits);
    const float ownDistance = glm::distance(boom->Position(), _subject.ship->Position());
    float nearest = Math::Infinity;
    for (const auto& hit : _hits) {
        // The camera hangs behind the ship, so whatever is nearer than she is cannot be the
        // target.
        if (hit.node == _subject.ship || hit.distance < ownDistance) continue;
        // Noted before the filter below, so the range to the water stays known even when an enemy
        // in front of it wins the aim.
        if (hit.node->Layer() == Layers::Water) _hitWaterplanePoint = hit.point;

        const auto* collider = hit.node->FindInChildren<ShipCollider>();
        Ship* ship = collider ? collider->Ship() : nullptr;
        // Ships that are not enemies are looked through. The hits need no order, as the nearest is
        // tracked; if none qualifies, `_hitPoint` keeps its last value while object and ship stay
        // null.
        if (hit.distance >= nearest || (collider && !(ship && ship->IsEnemyToSelf()))) continue;
        nearest = hit.distance;
        _hitShip = ship;
        _hitPoint = hit.point;
        _hitObject = hit.node;
    }
}

}  // namespace Quorvane
