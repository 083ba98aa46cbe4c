#include "battle/cameras/ObservingCamera.h"

#include "battle/BattleServices.h"
#include "battle/MapBattle.h"
#include "core/CoreServices.h"
#include "core/Layers.h"
#include "core/boot/Boot.h"
#include "core/util/Utils.h"
#include "platform/input/Input.h"
#include "platform/physics/PhysicsWorld.h"

namespace Quorvane {

void ObservingCamera::OnSpawn() {
    if (!_camSlot) _camSlot = GetNode().AddChild("CamSlot");
    Disable();
}

void ObservingCamera::Init(Vec3 pos, Quat rot) {
    _camSlot->SetPosition(pos);
    _camSlot->SetRotation(rot);
    Boot::PlaceCam(*_camSlot);
    _desiredPos = pos;
    _manipulatedY = pos.y;
    const Vec3 angles = Math::EulerAngles(rot);
    _desiredRot = {angles.x, angles.y};
    _orbitX = angles.y;
    _orbitY = angles.x;
    Enable();
}

void ObservingCamera::OnFrame() {
    const auto& input = GetEngine().Get<Input>();
    // The keys are the desktop's form of the on-screen buttons.
    const auto held = [&](const char* button, Key key) {
        return static_cast<float>(input.IsButtonHeld(button) || input.IsKeyHeld(key));
    };

    Rotate(CoreServices::CamRot());
    const float vertical = held("CamUp", Key::E) > 0 ? 1 : -held("CamDown", Key::Q);
    Move({held("SteerRight", Key::D) - held("SteerLeft", Key::A), vertical,
          held("SpeedUp", Key::W) - held("SpeedDown", Key::S)});
    _camSlot->SetPosition(Math::Lerp(_camSlot->Position(), _desiredPos, DeltaTime() * 15));
    _camSlot->SetRotation(
        Math::Slerp(_camSlot->Rotation(), Math::Euler(_desiredRot.x, _desiredRot.y, 0), DeltaTime() * 5));
}

void ObservingCamera::Rotate(Vec2 rot) {
    _orbitX = Utils::WrapAngle(_orbitX + rot.x);
    _orbitY = Math::Clamp(Utils::WrapAngle(_orbitY - rot.y), upperVerAngle, bottomVerAngle);
    _desiredRot = {_orbitY, _orbitX};
}

void ObservingCamera::Move(Vec3 mov) {
    const MapBattle* map = BattleServices::MapBattle();
    if (!map) return;
    // The mount's heading alone, its tilt taken out of the rotation, which is left unnormalised: tilted, it moves a
    // little slower over the sea.
    Quat heading = _camSlot->Rotation();
    heading.x = heading.z = 0;
    const Vec3 v = heading * mov * movSpeed * DeltaTime();
    _manipulatedY = Math::Clamp(_manipulatedY + v.y, minHeight, maxHeight);
    _desiredPos += Vec3(v.x, 0, v.z);

    // Whatever the ray meets first: over a ship, the height stays that of the sea or land last seen.
    const auto below = GetEngine().Get<PhysicsWorld>().Raycast(_camSlot->Position() + Math::Up * 50.f, -Math::Up, 1000);
    if (below && (below->node->Layer() == Layers::Water || below->node->Layer() == Layers::Ground))
        _hitPoint = below->point;

    const Vec2 c(map->MapCenter().x, map->MapCenter().z), h = map->MapHalfSize();
    _desiredPos.x = Math::Clamp(_desiredPos.x, c.x - h.x, c.x + h.x);
    _desiredPos.z = Math::Clamp(_desiredPos.z, c.y - h.y, c.y + h.y);
    _desiredPos.y = Math::Clamp(_manipulatedY + _hitPoint.y, _hitPoint.y + minHeight, _hitPoint.y + maxHeight);
}

}  // namespace Quorvane
