#include "battle/cameras/ObservingCamera.h"

#include "battle/BattleMessages.h"
#include "battle/BattleServices.h"
#include "battle/MapBattle.h"
#include "battle/PlayersHolder.h"
#include "battle/ships/Ship.h"
#include "core/CoreServices.h"
#include "core/boot/Boot.h"
#include "core/events/Messenger.h"
#include "core/util/Utils.h"
#include "platform/input/Input.h"
#include "platform/physics/PhysicsWorld.h"
#include "presentation/cameras/CameraAxes.h"
#include "presentation/cameras/LandClearance.h"

namespace Quorvane {
namespace {

// Near enough to tell the ships apart, far enough to see whom she fights, and low enough that the horizon shows
// above her. Metres.
constexpr float WatchDistance = 140;
constexpr float WatchHeight = 45;
/// Degrees off the middle of the view, and metres, within which a ship is the one watched.
constexpr float WatchCone = 12;
constexpr float WatchRange = 900;

}  // namespace

void ObservingCamera::OnSpawn() {
    if (!_camSlot) _camSlot = GetNode().AddChild("CamSlot");
    Disable();
}

void ObservingCamera::Init(Vec3 pos, Quat rot) {
    Enable();
    _watched = nullptr;
    _camSlot->SetPosition(pos);
    _camSlot->SetRotation(rot);
    Boot::PlaceCam(*_camSlot);
    _desiredPos = pos;
    _manipulatedY = pos.y;
    _orbitX = Math::EulerAngles(rot).y;
    _orbitY = Math::EulerAngles(rot).x;
}

void ObservingCamera::FaceTheFight() {
    const Vec3 from = _camSlot->Position();
    const Ship* nearest = nullptr;
    float nearestDistance = std::numeric_limits<float>::max();
    for (const Ref<Ship>& ship : BattleServices::PlayersHolder().AllShips()) {
        if (!ship || ship->Dead()) continue;
        const Vec3 offset = ship->GetNode().Position() - from;
        const float distance = glm::length(Vec2(offset.x, offset.z));
        if (distance < nearestDistance) std::tie(nearest, nearestDistance) = std::pair(ship.Get(), distance);
    }
    if (!nearest) return;

    const Vec3 ship = nearest->GetNode().Position();
    Vec3 away = from - ship;
    away.y = 0;
    // Right above her, look along her course.
    away = glm::length(away) > 1 ? glm::normalize(away) : -nearest->GetNode().Forward();
    // However near she is, the camera stands back from her, so that it looks over her and not down onto her.
    const float distance = WatchDistance;
    _manipulatedY = Math::Clamp(WatchHeight, minHeight, maxHeight);
    _desiredPos = ship + away * distance;
    if (const MapBattle* map = BattleServices::MapBattle()) {
        const Vec3 half(map->MapHalfSize().x, 0, map->MapHalfSize().y);
        _desiredPos = glm::clamp(_desiredPos, map->MapCenter() - half, map->MapCenter() + half);
    }
    _desiredPos.y = _surfaceHeight + _manipulatedY;

    const Vec3 look = ship - _desiredPos;
    _orbitX = Utils::WrapAngle(glm::degrees(std::atan2(look.x, look.z)));
    _orbitY = Math::Clamp(glm::degrees(std::atan2(-look.y, glm::length(Vec2(look.x, look.z)))), upperVerAngle,
                          bottomVerAngle);
    _camSlot->SetPosition(RaisedOverLand(GetEngine().Get<PhysicsWorld>(), _desiredPos));
    _camSlot->SetRotation(Math::Euler(_orbitY, _orbitX, 0));
}

void ObservingCamera::OnFrame() {
    const auto& input = GetEngine().Get<Input>();
    const auto held = [&](const char* button, Key key) {
        return static_cast<float>(input.IsButtonHeld(button) || input.IsKeyHeld(key));
    };

    Rotate(CoreServices::CamRot());
    const float climb = held("CamUp", Key::E) > 0 ? 1 : -held("CamDown", Key::Q);
    Move({held("SteerRight", Key::D) - held("SteerLeft", Key::A), climb,
          held("SpeedUp", Key::W) - held("SpeedDown", Key::S)});
    // The band is kept over the ground's collider, which lies below the drawn slopes and their trees, and the camera
    // trails behind where it is headed: whatever it flies over, it stays above.
    const Vec3 glided = Math::Lerp(_camSlot->Position(), _desiredPos, DeltaTime() * 15);
    _camSlot->SetPosition(RaisedOverLand(GetEngine().Get<PhysicsWorld>(), glided));
    TurnSmoothly(*_camSlot, Math::Euler(_orbitY, _orbitX, 0), 5);
    NameWatched();
}

Ship* ObservingCamera::Watched() const {
    const Vec3 from = _camSlot->Position(), forward = _camSlot->Forward();
    Ship* watched = nullptr;
    float nearestOff = WatchCone;
    for (const Ref<Ship>& ship : BattleServices::PlayersHolder().AllShips()) {
        if (!ship || ship->Dead()) continue;
        const Vec3 offset = ship->GetNode().Position() - from;
        const float distance = glm::length(offset);
        if (distance < 1 || distance > WatchRange) continue;
        const float off = glm::degrees(std::acos(Math::Clamp(glm::dot(offset / distance, forward), -1, 1)));
        if (off < nearestOff) std::tie(watched, nearestOff) = std::pair(ship.Get(), off);
    }
    return watched;
}

void ObservingCamera::NameWatched() {
    Ship* watched = Watched();
    if (watched == (_watched ? _watched.Get() : nullptr)) return;
    _watched = watched;
    Messenger::Common().RaiseEvent(CameraTargetChangedMessage{.target = _watched});
}

void ObservingCamera::Rotate(Vec2 rot) {
    _orbitX = Utils::WrapAngle(_orbitX + rot.x);
    _orbitY = Math::Clamp(Utils::WrapAngle(_orbitY - rot.y), upperVerAngle, bottomVerAngle);
}

void ObservingCamera::Move(Vec3 mov) {
    const MapBattle* map = BattleServices::MapBattle();
    if (!map) return;
    const Vec3 step = Math::Euler(0, _camSlot->EulerAngles().y, 0) * mov * movSpeed * DeltaTime();
    _manipulatedY = Math::Clamp(_manipulatedY + step.y, minHeight, maxHeight);

    constexpr LayerMask Surfaces = LayerBit(Layers::Water) | LayerBit(Layers::Ground);
    const auto below =
        GetEngine().Get<PhysicsWorld>().Raycast(_camSlot->Position() + Math::Up * 50.f, -Math::Up, 1000, Surfaces);
    if (below) _surfaceHeight = below->point.y;

    const Vec3 half(map->MapHalfSize().x, 0, map->MapHalfSize().y);
    _desiredPos = glm::clamp(_desiredPos + step, map->MapCenter() - half, map->MapCenter() + half);
    _desiredPos.y = _surfaceHeight + _manipulatedY;
}

}  // namespace Quorvane
