#include "battle/cameras/ThirdPersonCamera.h"

#include "presentation/views/ShipView.h"

namespace Quorvane {

void ThirdPersonCamera::Init(const ShipCameraTarget& target) {
    ShipCamera::Init(target);
    _rotation = {0, startRotation.y};
    _target = target;
    // Bearings are taken from the ship, as the lock-on takes them: from the rim, a lock would creep.
    _targetTransform = target.AttachTransform();
    _ellipseMovement = EllipseMovement(_targetTransform, target.viewParameters);
    _shipSettings = target.View() ? target.View()->GetNode().Get<VoskCameraSettings>() : nullptr;
    if (!_shipSettings && !setFromDefault) FitSettings(target.viewParameters);
}

void ThirdPersonCamera::FitSettings(const ShipViewParameters& size) {
    VoskCameraSettings& own = *settings;
    own.shift = size.width;
    own.height = -size.center.y;
    own.xShiftByAngle = {{own.cameraViewMinAngle, 0}, {own.cameraViewMaxAngle / 2, size.width}};
    own.yShiftByAngle = {{own.cameraViewMinAngle, 1 - own.height}, {own.cameraViewMaxAngle, 2 * size.height}};
}

void ThirdPersonCamera::Enable(Vec2) {
    _rotation.y = startRotation.y;
    FaceBow(*_targetTransform, startRotation.x);
    UpdateCameraTransform();
    Activate();
}

void ThirdPersonCamera::Deinit() {
    _target.reset();
    ShipCamera::Deinit();
}

void ThirdPersonCamera::UpdateRotation(Vec2 camRot, bool force) {
    AddYaw(camRot.x, force);
    const float pitch = _rotation.y - camRot.y * yRotationSensitivityMultiplier;
    _rotation.y = Math::Clamp(pitch, Tuning().cameraViewMinAngle, Tuning().cameraViewMaxAngle);
    TurnRig(Math::Euler(_rotation.y, _rotation.x, 0), force);
}

void ThirdPersonCamera::Place() {
    if (_cameraMode == CameraMode::Far) return UpdateCameraTransform();
    GetNode().SetPosition(_targetTransform->Position() + _targetTransform->Up() * _target->Height());
}

float ThirdPersonCamera::UpdateSpeed() {
    const auto& tuning = Tuning();
    const float speed = glm::length(_target->Velocity());
    const float felt = speed < tuning.minVelocityTreshold ? 0 : speed + _target->MoveMagnitude() * tuning.maxVelocity;
    const float step = tuning.maxVelocity * tuning.velLerpSpeed * DeltaTime();
    _prevVel = Math::MoveTowards(_prevVel, std::min(felt, tuning.maxVelocity), step);
    return _prevVel / tuning.maxVelocity;
}

// The shaker owns its own pose, so what is moved here is the node above it.
void ThirdPersonCamera::UpdateCameraTransform() {
    if (_target->PlayerId() == -1) return;
    const auto& tuning = Tuning();
    Node& rig = GetNode();
    const Vec3 view = rig.Forward(), flatView = Math::Normalized(Math::Flat(view));
    rig.SetPosition(moveByEllipse ? _ellipseMovement.GetPosition(view) : _targetTransform->Position());

    const Vec3 lookPoint =
        rig.Position() + Math::Up * tuning.height + rig.Right() * tuning.displ - flatView * tuning.shift;
    const float pitch = Math::Angle(flatView, view) * -Math::Sign(view.y);
    const float tilt =
        Math::Clamp(pitch * tuning.posShiftMultiplier, tuning.vertPosClampAngleMin, tuning.vertPosClampAngleMax);
    const Vec3 offset = -view * UpdateSpeed() * tuning.velShift + Math::LookRotation(flatView) * _target->Displace -
                        flatView * tuning.xShiftByAngle.Evaluate(tilt) + Math::Up * tuning.yShiftByAngle.Evaluate(tilt);

    // Land between is dealt with for every kind of camera, once it is placed.
    cameraShaker->GetNode().Parent()->SetPosition(lookPoint + offset);
}

}  // namespace Quorvane
