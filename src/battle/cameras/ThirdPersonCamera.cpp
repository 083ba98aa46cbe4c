/*
 * Places a chase camera behind and above a ship, with offsets that depend on pitch and speed.
 * UpdateRotation turns the rig, then UpdateCameraTransform moves it to the ship, derives a look
 * point from it and puts the node above the shaker at an offset from that point. The two share
 * _rotation: when land blocks the view, the placing step raises the pitch, and the next rotation
 * applies it.
 */
#include "battle/cameras/ThirdPersonCamera.h"

#include "core/util/Utils.h"
#include "platform/physics/PhysicsWorld.h"
#include "presentation/views/ShipView.h"

namespace Quorvane {

void ThirdPersonCamera::Init(const ShipCameraTarget& target) {
    ShipCamera::Init(target);
    _rotation = {0, startRotation.y};
    _target = target;
    _ellipseMovement = EllipseMovement(target.AttachTransform(), target.viewParameters);
    // Tuning carried by the ship's view takes precedence and is used unchanged. Only without it
    // are this camera's own settings fitted to the hull.
    _shipSettings = target.View() ? target.View()->GetNode().Get<VoskCameraSettings>() : nullptr;
    if (!_shipSettings && !setFromDefault) FitSettings(target.viewParameters);
}

void ThirdPersonCamera::FitSettings(const ShipViewParameters& size) {
    VoskCameraSettings& own = *settings;
    own.shift = size.width;
    own.height = -size.center.y;
    own.xShiftByAngle = {{own.cameraViewMinAngle, 0}, {own.cameraViewMaxAngle / 2, size.width}};
    // Uses the height set above. At the lowest angle it cancels out, which leaves the camera 1
    // above the rig before speed and Displace are added: with a centre at 3, height is -3 and the
    // shift 4.
    own.yShiftByAngle = {{own.cameraViewMinAngle, 1 - own.height}, {own.cameraViewMaxAngle, 2 * size.height}};
}

// Its bearings are taken from the rig, which stands where the ship is.
void ThirdPersonCamera::Enable(Vec2) {
    UpdateCameraTransform();
    // Set after the transform update, which may itself have raised the pitch. A forced turn
    // rereads only the yaw, so this value lasts.
    _rotation.y = startRotation.y;
    if (const Node* ship = _target ? _target->AttachTransform() : nullptr) FaceBow(*ship, startRotation.x);
    UpdateRotation({}, true);
    Activate();
}

void ThirdPersonCamera::Deinit() {
    _target.reset();
    ShipCamera::Deinit();
}

void ThirdPersonCamera::UpdateRotation(Vec2 camRot, bool force) {
    AddYaw(camRot.x, force);
    const float pitch = _rotation.y - camRot.y * yRotationSensitivityMultiplier;
    // Pitch grows downward, hence the minus above. The clamp also bounds what blocked frames have
    // added: with limits of -20 and 40, a pitch of 45 becomes 40.
    _rotation.y = Math::Clamp(pitch, Tuning().cameraViewMinAngle, Tuning().cameraViewMaxAngle);
    TurnRig(Math::Euler(_rotation.y, _rotation.x, 0), force);
}

void ThirdPersonCamera::Place() {
    if (_cameraMode == CameraMode::Far) return UpdateCameraTransform();
    const Node* ship = _target->AttachTransform();
    if (ship) GetNode().SetPosition(ship->Position() + ship->Up() * _target->Height());
}

// Advances the smoothing on each call, so it should run once a frame. With the default tuning, a
// speed of 8 at half gear counts as 18, anything under 3 counts as 0, and the cap is 20. The step
// covers the whole range in a quarter of a second.
float ThirdPersonCamera::UpdateSpeed() {
    const auto& tuning = Tuning();
    const float speed = glm::length(_target->Velocity());
    const float felt = speed < tuning.minVelocityTreshold ? 0 : speed + _target->MoveMagnitude() * tuning.maxVelocity;
    const float step = tuning.maxVelocity * tuning.velLerpSpeed * DeltaTime();
    _prevVel = Math::MoveTowards(_prevVel, std::min(felt, tuning.maxVelocity), step);
    return _prevVel;
}

// The slot lies under the shaker, which owns its own pose, so what is placed here is the node above the shaker.
void ThirdPersonCamera::UpdateCameraTransform() {
    Node& rig = GetNode();
    const Vec3 view = rig.Forward(), flatView = Math::Normalized(Math::Flat(view));
    const Node* ship = _target ? _target->AttachTransform() : nullptr;
    if (!ship || _target->PlayerId() == -1) return;
    const auto& tuning = Tuning();
    rig.SetPosition(moveByEllipse ? _ellipseMovement.GetPosition(view) : ship->Position());

    Vec3 lookPoint = rig.Position() + Math::Up * tuning.height + rig.Right() * tuning.displ;
    // Falls back in proportion to the smoothed speed: 10 of 20 with a velShift of 3 gives 1.5.
    Vec3 offset = -camSlot->Forward() * (UpdateSpeed() / tuning.maxVelocity) * tuning.velShift;
    lookPoint -= flatView * tuning.shift;
    offset += Math::LookRotation(flatView) * _target->Displace;

    const float angle = Utils::AngleBetweenVectors(flatView, view) * tuning.posShiftMultiplier;
    // The angle has no sign of its own, so the view's height supplies it: looking down is
    // positive, as with the pitch.
    const float tilt =
        Math::Clamp(view.y < 0 ? angle : -angle, tuning.vertPosClampAngleMin, tuning.vertPosClampAngleMax);
    offset += -flatView * tuning.xShiftByAngle.Evaluate(tilt) + Math::Up * tuning.yShiftByAngle.Evaluate(tilt);

    Node& slot = *cameraShaker->GetNode().Parent();
    const float length = glm::length(offset);
    // The ray runs from the look point to the wanted place. The length test comes first because a
    // zero offset has no direction to divide out.
    if (length > 0 && GetEngine().Get<PhysicsWorld>().Raycast(lookPoint, offset / length, length, layer)) {
        // Tilts 10 degrees further for each blocked frame until the view clears or the clamp in
        // UpdateRotation stops it. Meanwhile the slot goes back to its last clear place, if it has
        // had one.
        _rotation.y += 10;
        if (_slotPlace) slot.SetPosition(*_slotPlace);
        return;
    }
    slot.SetPosition(*(_slotPlace = lookPoint + offset));
}

}  // namespace Quorvane
