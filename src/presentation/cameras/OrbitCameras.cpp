/*
 * Holds a rig that keeps its slot in front of obstacles, two cameras built on it, and a separate
 * free camera run by the mouse. Orbit is the rig's step for a frame: it adds the turn, clamps the
 * pitch, eases the root and pivot, then sets the slot's distance. Restart sets the state that
 * Orbit carries on from, so Snap and Go call it first. CameraControll shares none of this and
 * eases its own distance in OnLateFrame.
 */
#include "presentation/cameras/OrbitCameras.h"

#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "presentation/cameras/CameraAxes.h"

namespace Quorvane {

namespace {

// Unlike the general angle clamp, a pitch above the horizon stays negative here: only a whole turn is taken off.
float ClampAngle(float angle, float min, float max) {
    if (angle < -360) angle += 360;
    if (angle > 360) angle -= 360;
    return Math::Clamp(angle, min, max);
}

}  // namespace

void OrbitRig::SetSlotDistance(float distance) {
    _slotDistance = distance;
    camSlot->SetLocalPosition(Math::Forward * -distance);
}

void OrbitRig::SetIgnoreColliders(bool val) {
    // Only switching this on moves the slot at once. After switching it off, the next Orbit brings
    // the slot in if something is in the way.
    if (std::exchange(_ignoreColliders, val) != val && val) SetSlotDistance(slotOffset);
}

void OrbitRig::Restart(float horizontal, float vertical) {
    // The root's yaw is left to the caller: Snap sets it, while Go passes the yaw that the node
    // already has.
    _horizontal = horizontal;
    _vertical = vertical;
    pivot->SetLocalPosition(Math::Up * pivotHeight);
    pivot->SetLocalEulerAngles({-vertical, 0, 0});
    SetSlotDistance(slotOffset);
}

void OrbitRig::Orbit(Node& root, Vec2 turn, RootTurn rootTurn) {
    _horizontal += turn.x;
    _vertical = Math::Clamp(_vertical + turn.y, rangeVertical.x, rangeVertical.y);
    pivot->SetLocalPosition(Math::Up * pivotHeight);
    const Quat yaw = Math::Euler(0, _horizontal, 0);
    if (rootTurn == RootTurn::Local) {
        TurnSmoothly(root, yaw, smoothTurning);
    } else {
        root.SetRotation(Math::Slerp(root.Rotation(), yaw, smoothTurning * root.GetEngine().Time().delta));
    }
    TurnSmoothly(*pivot, Math::Euler(-_vertical, 0, 0), smoothTurning);
    if (_ignoreColliders) return SetSlotDistance(slotOffset);
    ProtectFromCollision();
}

void OrbitRig::ProtectFromCollision() {
    auto& physics = Host().Get<PhysicsWorld>();
    const LayerMask mask = ~ignoreColliderLayers;
    const Vec3 ahead = pivot->Forward() * sphereCast, origin = pivot->Position() + ahead;

    // A sphere that starts inside something would not report it, so a ray takes its place then.
    physics.OverlapSphere(origin, sphereCast, mask, _overlaps);
    if (std::ranges::any_of(_overlaps, [](const auto& collider) { return !collider->isTrigger; })) {
        physics.RaycastAll(origin + ahead, -pivot->Forward(), slotOffset - sphereCast, mask, _hits);
    } else {
        // With an offset of 7 and a radius of 0.1, the sphere starts 0.1 ahead of the pivot and
        // travels 7.1, so its centre ends at the slot's full distance.
        physics.SphereCastAll(origin, sphereCast, -pivot->Forward(), slotOffset + sphereCast, mask, _hits);
    }

    float wanted = slotOffset;
    for (const auto& hit : _hits) {
        // Points behind the pivot have a negative z in its space, so a hit at z -3 allows a
        // distance of 3. The least one wins, so the order of the hits does not matter.
        if (!hit.collider->isTrigger) wanted = std::min(wanted, -pivot->InverseTransformPoint(hit.point).z);
    }
    // Coming in takes the shorter time, so that the view spends little time behind an obstacle.
    const float smoothTime = wanted < _slotDistance ? clipMoveTime : returnTime;
    const float next = Math::SmoothDamp(_slotDistance, wanted, _slotMoveVelocity, smoothTime, Host().Time().delta);
    // A hit nearer than closestDistance still leaves the slot that far from the pivot.
    SetSlotDistance(Math::Clamp(next, closestDistance, slotOffset));
}

void OrbitCamera::OnSpawn() {
    // The nodes are built once and kept when the camera is spawned again.
    if (pivot) return;
    GetNode().SetPosition({});
    GetNode().SetRotation({});
    pivot = GetNode().AddChild("Pivot");
    camSlot = pivot->AddChild("CamSlot");
}

void OrbitCamera::Snap(Vec3 position, Vec3 targetAngles) {
    // The rig's vertical angle is negative from above, the opposite of a node's pitch, hence the
    // subtraction: a start of -20 and a target pitch of 10 give -30.
    Restart(targetAngles.y + startHorizontal, startVertical - targetAngles.x);
    GetNode().SetPosition(position);
    GetNode().SetLocalEulerAngles({0, Horizontal(), 0});
}

void OrbitCamera::SetTarget(Vec3 point) {
    _target = nullptr;
    _staticPoint = point;
    Snap(point, {});
}

void OrbitCamera::SetTarget(Node* target) {
    // Parks the camera at the old target's place, which UpdateCam falls back on when the new
    // target is null.
    if (_target) SetTarget(_target->Position());
    _target = target;
    if (target) Snap(target->Position(), target->EulerAngles());
}

void OrbitCamera::UpdateCam(float rotateHorizontal, float rotateVertical) {
    GetNode().SetPosition(_target ? _target->Position() : _staticPoint);
    Orbit(GetNode(), {rotateHorizontal, rotateVertical}, RootTurn::Local);
}

Orbiter::Orbiter() {
    pivotHeight = 2;
    slotOffset = 4;
}

Node& Orbiter::Go() {
    Enable();
    Restart(GetNode().EulerAngles().y, startVertical);
    return *camSlot;
}

void Orbiter::OnFrame() {
    const auto& input = GetEngine().Get<Input>();
    Orbit(GetNode(), {input.Axis("RotateX") * 0.19f, input.Axis("RotateY") * 0.085f}, RootTurn::World);
}

void CameraControll::OnEnable() {
    const Node& camera = GetNode();
    if (!target) {
        target = GetEngine().AddRoot("Cam Target");
        target->SetPosition(camera.Position() + camera.Forward() * distance);
    }
    // Measured even when the scene sets the target, so that easing starts from where the camera
    // stands and not from the field's value.
    _currentDistance = _desiredDistance = distance = glm::distance(camera.Position(), target->Position());
    _xDeg = Math::Angle(Math::Right, camera.Right());
    _yDeg = Math::Angle(Math::Up, camera.Up());
}

void CameraControll::OnLateFrame() {
    constexpr float AxisPerPixel = 0.1f, AxisPerNotch = 0.1f;
    const auto& input = GetEngine().Get<Input>();
    const Vec2 mouse = input.MouseDelta() * AxisPerPixel;
    Node& camera = GetNode();
    float zoom = input.Wheel() * AxisPerNotch;

    if (input.IsMouseHeld(MouseButton::Middle)) {
        if (!input.IsKeyHeld(Key::LeftAlt)) {
            target->SetRotation(camera.Rotation());
            // The target moves against the drag, so the scene follows the pointer.
            target->SetPosition(target->Position() - (camera.Right() * mouse.x + camera.Up() * mouse.y) * panSpeed);
        } else if (input.IsKeyHeld(Key::LeftControl)) {
            zoom += mouse.y * 0.125f;
        } else {
            _xDeg += mouse.x * xSpeed * 0.02f;
            _yDeg = ClampAngle(_yDeg - mouse.y * ySpeed * 0.02f, yMinLimit, yMaxLimit);
            camera.SetRotation(
                Math::Lerp(camera.Rotation(), Math::Euler(_yDeg, _xDeg, 0), DeltaTime() * zoomDampening));
        }
    }

    // Zoom scales the distance, so steps shrink close to the target. One notch gives 0.1; with a
    // frame of 0.02 seconds and a rate of 40, a distance of 5 becomes 4.6.
    _desiredDistance = Math::Clamp(_desiredDistance * (1 - zoom * DeltaTime() * zoomRate), minDistance, maxDistance);
    _currentDistance = Math::Lerp(_currentDistance, _desiredDistance, DeltaTime() * zoomDampening);
    // Comes after any turn above, so the camera stays behind the target along its new direction.
    camera.SetPosition(target->Position() - camera.Forward() * _currentDistance - targetOffset);
}

}  // namespace Quorvane
