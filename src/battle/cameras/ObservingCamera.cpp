#include "battle/cameras/ObservingCamera.h"

#include "battle/BattleMessages.h"
#include "battle/BattleServices.h"
#include "battle/MapBattle.h"
#include "battle/PlayersHolder.h"
#include "battle/ships/Ship.h"
#include "core/CoreServices.h"
#include "core/Layers.h"
#include "core/boot/Boot.h"
#include "core/events/Messenger.h"
#include "core/util/Utils.h"
#include "platform/input/Input.h"
#include "platform/physics/PhysicsWorld.h"
#include "presentation/cameras/CameraAxes.h"
#include "presentation/cameras/LandClearance.h"
#include "presentation/cameras/SceneCamera.h"

namespace Quorvane {
namespace {

// Near enough to tell the ships apart, far enough to see whom she fights, and low enough that the horizon shows
// above her. Metres.
constexpr float WatchDistance = 140;
constexpr float WatchHeight = 45;
/// Degrees off the middle of the view, and metres, within which a ship is the one watched.
constexpr float WatchCone = 12;
constexpr float WatchRange = 900;
/// Metres round the camera within which land counts as beneath it, so that it climbs before a cliff rather than
/// standing pressed against its face.
constexpr float LandReach = 45;
/// Degrees a second that it turns back toward the fight while held against the edge of the battle.
constexpr float HomingRate = 60;
/// Degrees off the heading within which that turn has brought the fight ahead.
constexpr float HomeCone = 5;
/// Metres above the waterline at which a ship is looked for: her hull, and her topsails.
constexpr std::array ShipSightHeights{5.f, 30.f};

const Ship* NearestAfloat(Vec3 from) {
    const Ship* nearest = nullptr;
    float nearestDistance = std::numeric_limits<float>::max();
    for (const Ref<Ship>& ship : BattleServices::PlayersHolder().AllShips()) {
        if (!ship || ship->Dead()) continue;
        const float distance = glm::length(Math::Flat(ship->GetNode().Position() - from));
        if (distance < nearestDistance) std::tie(nearest, nearestDistance) = std::pair(ship.Get(), distance);
    }
    return nearest;
}

/// Degrees from the heading `yaw` to the ship, positive to the right.
float BearingOff(float yaw, Vec3 from, Vec3 to) {
    const Vec3 offset = to - from;
    return Math::DeltaAngle(yaw, glm::degrees(std::atan2(offset.x, offset.z)));
}

}  // namespace

void ObservingCamera::OnSpawn() {
    if (!_camSlot) _camSlot = GetNode().AddChild("CamSlot");
    Disable();
}

void ObservingCamera::Init(Vec3 pos, Quat rot) {
    Enable();
    _watched = nullptr;
    _homing = false;
    _holding = true;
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
    const Ship* nearest = NearestAfloat(from);
    _holding = false;
    if (!nearest) return;

    // However near she is, the camera stands back from her, so that it looks over her and not down onto her. It
    // stands on the side it came from unless land would stand between them there; then it goes round her. Where
    // another ship lies nearer that spot than she does, that one is watched instead.
    _manipulatedY = Math::Clamp(WatchHeight, minHeight, maxHeight);
    auto& physics = GetEngine().Get<PhysicsWorld>();
    const auto standAt = [&](const Ship& watched, float turn) {
        const Vec3 ship = watched.GetNode().Position();
        const Vec3 away = Math::Flat(from - ship);
        // Right above her, look along her course.
        const Vec3 back = glm::length(away) > 1 ? glm::normalize(away) : -watched.GetNode().Forward();
        Vec3 spot = ship + Math::AngleAxis(turn, Math::Up) * back * WatchDistance;
        if (const MapBattle* map = BattleServices::MapBattle()) {
            const Vec3 half(map->MapHalfSize().x, 0, map->MapHalfSize().y);
            spot = glm::clamp(spot, map->MapCenter() - half, map->MapCenter() + half);
        }
        spot.y = _manipulatedY;
        return spot;
    };
    const auto hidden = [&](const Ship& watched, Vec3 spot) {
        const Vec3 way = watched.GetNode().Position() + Math::Up * ShipSightHeights[0] - spot;
        return LandClearance(physics, spot) < minHeight ||
               physics.Raycast(spot, way, glm::length(way), Layers::CameraObstacles).has_value();
    };
    std::optional<Vec3> chosen;
    for (int tries = 0; tries < 3 && !chosen; ++tries) {
        for (const float turn : {0.f, 45.f, -45.f, 90.f, -90.f, 135.f, -135.f, 180.f}) {
            const Vec3 spot = standAt(*nearest, turn);
            if (NearestAfloat(spot) != nearest || hidden(*nearest, spot)) continue;
            chosen = spot;
            break;
        }
        if (!chosen) nearest = NearestAfloat(standAt(*nearest, 0));
    }
    _desiredPos = chosen.value_or(standAt(*nearest, 0));
    const Vec3 ship = nearest->GetNode().Position();
    _desiredPos.y = LandAround(_desiredPos, {}) + _manipulatedY;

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

    // A turn of the player's own ends a turn back toward the fight.
    if (CoreServices::CamRot() != Vec2()) _homing = false;
    const float climb = held("CamUp", Key::E) > 0 ? 1 : -held("CamDown", Key::Q);
    const Vec3 move{held("SteerRight", Key::D) - held("SteerLeft", Key::A), climb,
                    held("SpeedUp", Key::W) - held("SpeedDown", Key::S)};
    if (CoreServices::CamRot() != Vec2() || move != Vec3()) _holding = false;
    if (!_holding) {
        Rotate(CoreServices::CamRot());
        Move(move);
    }
    // The band is kept over the ground's collider, which lies below the drawn slopes and their trees, and the camera
    // trails behind where it is headed: whatever it flies over, it stays above.
    const Vec3 glided = Math::Lerp(_camSlot->Position(), _desiredPos, DeltaTime() * 15);
    _camSlot->SetPosition(RaisedOverLand(GetEngine().Get<PhysicsWorld>(), glided));
    TurnSmoothly(*_camSlot, Math::Euler(_orbitY, _orbitX, 0), 5);
    NameWatched();
    _sight = Survey();
}

ObservingCamera::Sight ObservingCamera::Survey() const {
    Sight sight;
    const Platform::Camera& camera = Boot::SceneCamera().Camera();
    const Vec3 from = Boot::SceneCamera().GetNode().Position();
    auto& physics = GetEngine().Get<PhysicsWorld>();
    for (const Ref<Ship>& ship : BattleServices::PlayersHolder().AllShips()) {
        if (!ship || ship->Dead()) continue;
        sight.anyAfloat = true;
        // Her hull or her topsails.
        for (const float height : ShipSightHeights) {
            const Vec3 at = ship->GetNode().Position() + Math::Up * height;
            const Vec3 onView = camera.WorldToViewportPoint(at);
            if (onView.z <= 0 || onView.x < 0 || onView.x > 1 || onView.y < 0 || onView.y > 1) continue;
            const Vec3 way = at - from;
            sight.shipInView |= !physics.Raycast(from, way, glm::length(way), Layers::CameraObstacles);
        }
        if (sight.shipInView) break;
    }
    if (const Ship* nearest = NearestAfloat(from)) {
        const Vec3 at = nearest->GetNode().Position() + Math::Up * ShipSightHeights[0];
        sight.distance = glm::length(Math::Flat(at - from));
        sight.bearing = BearingOff(_camSlot->EulerAngles().y, from, at);
        sight.hidden = physics.Raycast(from, at - from, glm::length(at - from), Layers::CameraObstacles).has_value();
    }
    return sight;
}

void ObservingCamera::TurnHome() {
    const Ship* nearest = _homing ? NearestAfloat(_camSlot->Position()) : nullptr;
    if (!nearest) {
        _homing = false;
        return;
    }
    const float off = BearingOff(_orbitX, _camSlot->Position(), nearest->GetNode().Position());
    _orbitX = Utils::WrapAngle(_orbitX + Math::Clamp(off, -HomingRate * DeltaTime(), HomingRate * DeltaTime()));
    // Once she is ahead the player flies on as she likes.
    if (std::abs(off) < HomeCone) _homing = false;
}

float ObservingCamera::LandAround(Vec3 at, Vec3 heading) const {
    auto& physics = GetEngine().Get<PhysicsWorld>();
    const auto landAt = [&](Vec3 point) { return point.y - LandClearance(physics, point); };
    float highest = landAt(at);
    for (int i = 0; i < 8; ++i) {
        const Vec3 round = Math::AngleAxis(45.f * static_cast<float>(i), Math::Up) * Math::Forward * LandReach;
        highest = std::max(highest, landAt(at + round));
    }
    // Farther along the way it goes, so that it is over a hill's top before it reaches its slope.
    if (glm::length(heading) > 0) {
        for (int i = 2; i <= 4; ++i)
            highest = std::max(highest, landAt(at + Math::Normalized(heading) * LandReach * static_cast<float>(i)));
    }
    return highest;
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
    const Vec3 wanted = _desiredPos + step;
    _desiredPos = glm::clamp(wanted, map->MapCenter() - half, map->MapCenter() + half);
    // Held against the edge, it would look out at empty sea for as long as the key is held.
    if (glm::length(Math::Flat(wanted - _desiredPos)) > 0) _homing = true;
    TurnHome();
    // The band is measured from the land around as well, so that the camera rises over a shore as it comes near,
    // and never stands against a cliff's face.
    _desiredPos.y = std::max(_surfaceHeight, LandAround(_camSlot->Position(), Math::Flat(step))) + _manipulatedY;
}

}  // namespace Quorvane
