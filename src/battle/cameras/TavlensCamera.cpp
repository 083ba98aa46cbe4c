/*
 * Drives the same high orbit in two ways: as a battle camera under ShipCamera, and as a pooled
 * object that reads input by itself. Both keep yaw and pitch in one Vec2, pass it through Steer,
 * and let the rig glide after the yaw while the pivot takes the pitch. The pivot is turned here
 * only outside the zoom.
 */
#include "battle/cameras/TavlensCamera.h"

#include "battle/cameras/SightTarget.h"
#include "core/CoreServices.h"
#include "core/events/EventsManager.h"
#include "platform/physics/Collider.h"
#include "presentation/cameras/CameraAxes.h"

namespace Quorvane {

// The target must still have a ship, since her node is read at once. The mode is set directly, so
// no zoom change is run.
void TavlensCamera::Init(const ShipCameraTarget& target) {
    ShipCamera::Init(target);
    _targetTransform = target.AttachTransform();
    _cameraMode = CameraMode::Far;
    GetNode().SetPosition(_targetTransform->Position());
    Follow({_targetTransform, target.viewCamFrontDist, target.Height(), 10, target.mainMaxRange}, 10, _rotation);
    UpdateRotation({}, false);
}

void TavlensCamera::Enable(Vec2 rotation) {
    _rotation.y = rotation.y;
    FaceBow(*_targetTransform);
    Activate();
}

// Sets the mode outright instead of toggling it, so repeating a call runs the same zoom step
// again.
void TavlensCamera::SetMode(CameraMode mode) {
    _cameraMode = mode;
    OnModeChanged(false);
}

// Replaces the base handling completely, and a forced exit from the zoom takes the same path as a
// normal one.
void TavlensCamera::OnModeChanged(bool /*abrupt*/) {
    if (_cameraMode == CameraMode::Zoom) return ZoomIn(_rotation);
    ZoomOut(_rotation);
}

// This camera glides even when it is forced.
void TavlensCamera::UpdateRotation(Vec2 camRot, bool force) {
    if (_isLock) return;
    const bool zoomed = _cameraMode == CameraMode::Zoom;
    // Starts from the real pose, because the rig may still be gliding. With the rig at 30 on its
    // way to 40, a lock that measures 10 degrees to go aims at 40 again; added to the stored yaw
    // it would aim at 50. The pivot holds the negated pitch, so a local angle of 350 reads back as
    // a pitch of 10.
    if (force) _rotation = {GetNode().LocalEulerAngles().y, Math::DeltaAngle(pivot->LocalEulerAngles().x, 0)};
    Steer(camRot, zoomed, _rotation);
    if (!zoomed) TurnSmoothly(*pivot, Math::Euler(-_rotation.y, 0, 0), smoothTurning);
    TurnRig(Math::Euler(0, _rotation.x, 0), false);
    RotationChanged.Raise();
}

void TavlensCamera::Place() {
    GetNode().SetPosition(_targetTransform->Position());
    if (_cameraMode == CameraMode::Zoom) return PlaceZoomed(zoomAngle);
    PlaceFar(zCoeff, 0);
}

void SimpleShipCamera::OnSpawn() {
    // A pooled object can spawn again, so the nodes are built only once. The slot hangs below the
    // shaker and therefore moves with its shaking.
    if (!pivot) {
        pivot = GetNode().AddChild("Pivot");
        boom = pivot->AddChild("Boom");
        _cameraShaker = boom->AddChild("CameraShaker").Add<Platform::CameraShaker>();
        _camSlot = _cameraShaker->GetNode().AddChild("CamSlot");
    }
    Disable();
}

void SimpleShipCamera::OnEnable() {
    _zoomButton =
        CoreServices::EventsManager().Subscribe(EventLogic::ZoomBtn, [this] { IsZoom() ? CamDown() : CamUp(); });
}

void SimpleShipCamera::OnDisable() {
    _zoomButton.Dispose();
    BaseObj::OnDisable();
}

void SimpleShipCamera::Init(Node& target, float frontDist, float minShootDistance, float maxShootDistance,
                            float heightCoeff) {
    _cameraMode = CameraMode::Far;
    Follow({target, frontDist, heightCoeff, minShootDistance, maxShootDistance}, 1, _orbit);
    // Set after Follow so that this yaw stands. A ship heading 90 gives 97, a view 7 degrees to
    // the right of the bow.
    _orbit.x = startOrbitX + target.EulerAngles().y;
    Rotate({});
}

void SimpleShipCamera::Deinit() {
    _cameraMode = CameraMode::Far;
    _subject = {};
    Disable();
}

void SimpleShipCamera::CamUp() {
    _cameraMode = CameraMode::Zoom;
    ZoomIn(_orbit);
}

void SimpleShipCamera::CamDown() {
    _cameraMode = CameraMode::Far;
    ZoomOut(_orbit);
}

void SimpleShipCamera::Rotate(Vec2 rot) {
    if (_isLock) return;
    Steer(rot, IsZoom(), _orbit);
    RotationChanged.Raise();
}

void SimpleShipCamera::LookAt(const Node& lookTarget) {
    // Moves only the wanted yaw, and OnFrame glides there. A target 20 degrees to the left takes a
    // yaw of 50 to 30.
    _orbit.x -= FlatAngle(GetNode().Forward(), lookTarget.Position() - GetNode().Position());
}

void SimpleShipCamera::OnFrame() {
    if (!_subject.ship) return;
    Rotate(CoreServices::CamRot());
    // Cast before the rig is moved, so the ray uses the slot's pose from the frame before.
    if (tutorRayCasterIsActive) CastTutorRay();

    GetNode().SetPosition(_subject.ship->Position());
    if (IsZoom()) {
        PlaceZoomed(_orbit.y);
    } else {
        // Grows by half of what the distance has beyond minDistanceForY: at 105 with the default
        // 45 it is 30.
        PlaceFar(0, (_modeDistance - minDistanceForY) / 2);
        TurnSmoothly(*pivot, Math::Euler(-_orbit.y, 0, 0), smoothTurning);
    }
    TurnSmoothly(GetNode(), Math::Euler(0, _orbit.x, 0), smoothTurning);
}

// Only the tutorial layer is tested, so objects on other layers don't block the sight. OnSighted
// is called again in each frame that the sight rests on the target.
void SimpleShipCamera::CastTutorRay() {
    const auto hit = GetEngine().Get<PhysicsWorld>().Raycast(_camSlot->Position(), Direction(), 100'000,
                                                             LayerBit(Layers::TutorialTarget));
    auto* target = hit ? hit->collider->GetNode().Get<ISightTarget>() : nullptr;
    if (target) target->OnSighted();
}

}  // namespace Quorvane
