/*
 * Runs what the battle cameras share: the lock onto an enemy, the turning of the rig towards a
 * point, and the zoom. Each frame UpdateCamera settles lock and rotation, announces the target,
 * and then lets the derived class position things through Place. Yaw grows to the right while
 * FlatAngle grows to the left, so bearings are negated on their way to UpdateRotation. The zoom
 * button is heard from Activate until Disable.
 */
#include "battle/cameras/ShipCamera.h"

#include "battle/BattleMessages.h"
#include "battle/BattleServices.h"
#include "battle/PlayersHolder.h"
#include "battle/ships/Ship.h"
#include "core/CoreServices.h"
#include "core/boot/Boot.h"
#include "core/events/EventsManager.h"
#include "core/events/Messages.h"
#include "core/events/Messenger.h"
#include "core/util/Utils.h"
#include "presentation/cameras/CameraAxes.h"
#include "presentation/cameras/CameraScreen.h"
#include "presentation/cameras/SceneCamera.h"

namespace Quorvane {
namespace {

void Emphasise(Ship* target, float saturation, float scale) {
    Messenger::Common().RaiseEvent(
        ShipIndicatorSaturationMessage{.target = target, .saturationMultiplier = saturation});
    Messenger::Common().RaiseEvent(ShipIndicatorScaleMessage{.target = target, .scale = Vec3(scale)});
}

}  // namespace

// A new controller remembers no earlier choice, so no enemy in the cone is preferred at first. The
// lock in _shipTarget is left as it was.
void ShipCamera::Init(const ShipCameraTarget& /*target*/) {
    _lockOnController.emplace();
}

void ShipCamera::Activate() {
    SetEnabled(true);
    _zoomButton = CoreServices::EventsManager().Subscribe(EventLogic::ZoomBtn, [this] { OnZoom(); });
}

void ShipCamera::Disable() {
    // The mode is already Far when OnModeChanged reads it, so a zoomed camera goes back to the
    // wide view. One that was not zoomed sends nothing.
    if (std::exchange(_cameraMode, CameraMode::Far) == CameraMode::Zoom) OnModeChanged(true);
    _zoomButton.Dispose();
    SetEnabled(false);
}

void ShipCamera::Deinit() {
    _lockOnController.reset();
    _targetTransform = nullptr;
    Disable();
}

void ShipCamera::OnZoom() {
    _cameraMode = _cameraMode == CameraMode::Far ? CameraMode::Zoom : CameraMode::Far;
    OnModeChanged(false);
}

void ShipCamera::OnModeChanged(bool abrupt) {
    const bool zoom = _cameraMode == CameraMode::Zoom;
    const float fieldOfView = zoom ? 15 : 60;
    if (abrupt) {
        Boot::SceneCamera().SetFov(fieldOfView);
    } else {
        Boot::SceneCamera().SetFovSmoothly(fieldOfView);
    }
    CoreServices::Require<ICameraScreen>().SetZoom(zoom);
}

void ShipCamera::UpdateCamera() {
    if (!IsInited()) return;
    UpdateLock();
    // Raised after UpdateLock so that listeners get this frame's target. It goes out every frame,
    // with null when nothing is locked.
    Messenger::Common().RaiseEvent(CameraTargetChangedMessage{.target = _shipTarget});
    Place();
}

void ShipCamera::UpdateLock() {
    const Vec2 turn = CoreServices::CamRot();
    const ICameraScreen& ui = CoreServices::Require<ICameraScreen>();

    if (_lockingEnabled && _shipTarget && _shipTarget->NotDead()) {
        if (turn != Vec2()) {
            UpdateRotation(turn, true);
            // The controller sticks to its last choice while that ship stays in the cone, so a
            // small turn keeps the lock and records the new bearing. If it picks another ship or
            // none, the lock is dropped and LookAtOffset below does nothing.
            LockOn(ChooseTarget() == ShipTarget() ? ShipTarget() : nullptr);
        }
        LookAtOffset(ShipTarget(), _offsetAngle, true);
    } else if ((CoreServices::IsTouchMoved() || CoreServices::IsTouchStationary()) && ui.NotUIHeld()) {
        // While the player drags, the candidate is only shown. Letting go locks on.
        UpdateRotation(turn, false);
        Ship* candidate = ChooseTarget();
        if (_lockingEnabled) MarkTarget(candidate);
        return;
    } else {
        const bool letGo = _lockingEnabled && CoreServices::IsTouchEnded() && ui.NotUIReleasing();
        // In the frame of release the turn is skipped, so the lock is chosen along the view the
        // player let go of.
        if (!letGo) UpdateRotation(turn, false);
        if (_lockingEnabled) LockOn(ChooseTarget());
    }
    MarkTarget(ShipTarget());
}

Ship* ShipCamera::ChooseTarget() {
    if (_lockOnController) _lockOnController->UpdateAngles(Direction());
    return PotentialTarget();
}

void ShipCamera::LockOn(Ship* ship) {
    _shipTarget = ship;
    _offsetAngle = CalculateCameraHorizontalOffset(ship);
}

float ShipCamera::CalculateCameraHorizontalOffset(const Ship* shipTarget) const {
    const Ship* own = BattleServices::PlayersHolder().SelfShip();
    return shipTarget && own ? FlatAngle(Direction(), shipTarget->GetNode().Position() - own->GetNode().Position()) : 0;
}

void ShipCamera::LookAtOffset(const Ship* targetShip, float offsetAngle, bool snap) {
    if (targetShip) LookAtOffset(targetShip->GetNode().Position(), offsetAngle, snap);
}

// From the line of sight rather than the rig: a rig that is zoomed in has its back to what the player sees.
void ShipCamera::LookAtOffset(Vec3 lookTargetPosition, float offsetAngle, bool snap) {
    const bool turnedAbout = glm::dot(Math::Flat(Direction()), GetNode().Forward()) < 0;
    const Vec3 facing = turnedAbout ? -GetNode().Forward() : GetNode().Forward();
    // Turning the bearing by the stored offset puts the ship back where she stood in view. Say she
    // was locked 4 degrees left of a sight at yaw 0, and now bears -6: the wanted yaw is -2, and a
    // turn of -2 leaves her 4 degrees left again.
    const Vec3 wanted = Math::AngleAxis(offsetAngle, Math::Up) * (lookTargetPosition - Origin());
    UpdateRotation({-FlatAngle(facing, wanted), 0}, snap);
}

void ShipCamera::LookAt(Vec3 lookTargetPosition, bool snap) {
    const float angle = FlatAngle(GetNode().Forward(), lookTargetPosition - Origin());
    UpdateRotation({snap ? -angle : -angle / 10, 0}, snap);
}

void ShipCamera::FaceBow(const Node& ship, float yaw) {
    // The point lies far ahead so that a small gap between rig and ship hardly alters the angle. A
    // yaw of 30 looks 30 degrees to the right of the bow.
    LookAt(ship.Position() + Math::AngleAxis(yaw, Math::Up) * ship.Forward() * 500.f, true);
}

void ShipCamera::AddYaw(float degrees, bool force) {
    // Drops what is left of a smooth turn. With 40 stored and the rig still at 30, adding 5 gives
    // 35 and not 45.
    if (force) _rotation.x = GetNode().LocalEulerAngles().y;
    _rotation.x = Utils::WrapAngle(_rotation.x + degrees);
}

void ShipCamera::TurnRig(Quat target, bool force) {
    if (force) return GetNode().SetLocalRotation(target);
    TurnSmoothly(GetNode(), target, smoothTurning);
}

void ShipCamera::MarkTarget(Ship* target) {
    const bool afloat = target && target->NotDead();
    // The null target addresses the indicators as a whole, so it must go before the ship's own
    // values or it would override them. A dead ship counts as null here, which restores the plain
    // look.
    Emphasise(nullptr, afloat ? 0.6f : 1, 1);
    if (!afloat) return;
    Emphasise(target, 1, 1.3f);
    Messenger::Common().RaiseEvent(ShipIndicatorSetSiblingMessage{.target = target, .order = SiblingOrder::Last});
}

}  // namespace Quorvane
