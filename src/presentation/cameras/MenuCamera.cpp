#include "presentation/cameras/MenuCamera.h"

#include <span>

#include "core/CoreServices.h"
#include "core/Layers.h"
#include "core/boot/Boot.h"
#include "core/util/Utils.h"
#include "platform/input/Input.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Camera.h"
#include "presentation/cameras/CameraAxes.h"
#include "presentation/cameras/LandClearance.h"
#include "presentation/cameras/SceneCamera.h"
#include "presentation/views/ShipView.h"

namespace Quorvane {
namespace {

using ::Contracts::ShipCategory;

constexpr float SmoothDistance = 8, SmoothHeight = 2.5f;
/// Degrees, negative from above, at which the camera looks down on a wreck.
constexpr float WreckVertical = -35;

/// Nothing for the tutorial's class.
template <class T>
std::optional<T> ByCategory(ShipCategory category, T light, T medium, T heavy) {
    if (category == ShipCategory::Tutorial) return std::nullopt;
    return std::array{light, medium, heavy}.at(static_cast<size_t>(category));
}

/// In pixels of a pinch, positive away from the ship.
float ZoomInput() {
    constexpr float PixelsPerNotch = 30;
    const auto& input = Host().Get<Input>();
    if (const auto& touches = input.Touches(); touches.size() == 2) {
        const Vec2 gap = touches[0].Position - touches[1].Position;
        return glm::length(gap - (touches[0].Delta - touches[1].Delta)) - glm::length(gap);
    }
    if (input.IsKeyHeld(Key::A)) return -2;
    return input.IsKeyHeld(Key::Z) ? 2 : -Host().Get<CameraAxes>().Wheel() * PixelsPerNotch;
}

/// How much of the view from `eye`, turned by `rotation`, land and trees fill: the share of a coarse grid of its rays
/// that meet them. Below the horizon a ray ends at the sea, since what lies under the water is not seen.
float LandShare(PhysicsWorld& physics, Vec3 eye, Quat rotation, const Platform::Camera& lens) {
    constexpr int Columns = 8, Rows = 5;
    constexpr float Far = 2000;
    const float up = std::tan(lens.fieldOfView * Math::Deg2Rad / 2), across = up * lens.Aspect();
    int land = 0;
    for (int column = 0; column < Columns; ++column) {
        for (int row = 0; row < Rows; ++row) {
            const float x = ((static_cast<float>(column) + 0.5f) / Columns * 2 - 1) * across;
            const float y = ((static_cast<float>(row) + 0.5f) / Rows * 2 - 1) * up;
            const Vec3 ray = glm::normalize(rotation * Vec3(x, y, 1));
            const float reach = ray.y < 0 ? std::min(Far, eye.y / -ray.y) : Far;
            land += physics.Raycast(eye, ray, reach, Layers::CameraObstacles).has_value();
        }
    }
    return static_cast<float>(land) / (Columns * Rows);
}

/// Where a camera over a wreck stands: `back` metres behind the point `height` above her.
struct WreckStand {
    float height = 0, back = 0;
};

/// How a camera over a wreck looks down on her: degrees, and which of the stands offered.
struct WreckView {
    float pitch = 0, yaw = 0;
    size_t stand = 0;
};

/// The view of a wreck that has no land between the camera and her and the least land round her. The first of the
/// stands, then of the pitches, that shows little; turned in steps of a sixteenth of a turn from `start`, and of those
/// that show equally little, the nearest to `start`.
WreckView ViewClearOfLand(PhysicsWorld& physics, Vec3 wreck, float start, std::span<const WreckStand> stands) {
    // Steeper views look past a shore that she lies against, down onto the water round her.
    constexpr std::array Pitches{-WreckVertical, 50.f, 65.f};
    constexpr float LittleLand = 0.25f, Margin = 3;
    const Platform::Camera& lens = Boot::SceneCamera().Camera();
    const Vec3 ship = wreck + Math::Up * 5.f;
    WreckView best{Pitches[0], start, 0};
    float leastLand = std::numeric_limits<float>::max();
    bool bestSeesHer = false;
    for (size_t stand = 0; stand < stands.size(); ++stand) {
        for (const float pitch : Pitches) {
            for (const int step : {0, 1, -1, 2, -2, 3, -3, 4, -4, 5, -5, 6, -6, 7, -7, 8}) {
                const float yaw = start + static_cast<float>(step) * 22.5f;
                const Quat rotation = Math::Euler(pitch, yaw, 0);
                const Vec3 eye =
                    wreck + Math::Up * stands[stand].height - rotation * Math::Forward * stands[stand].back;
                const Vec3 way = eye - ship;
                // Seen through a hillside, she is not seen at all, however clear the rest of the view.
                const bool seesHer = !physics.SphereCast(ship, Margin, way, glm::length(way), Layers::CameraObstacles);
                if (bestSeesHer && !seesHer) continue;
                const float land = LandShare(physics, eye, rotation, lens);
                if (seesHer == bestSeesHer && land >= leastLand) continue;
                std::tie(best, leastLand, bestSeesHer) = std::tuple(WreckView{pitch, yaw, stand}, land, seesHer);
            }
            if (bestSeesHer && leastLand <= LittleLand) break;
        }
        if (bestSeesHer && leastLand <= LittleLand) break;
    }
    best.yaw = Utils::WrapAngle(best.yaw);
    return best;
}

}  // namespace

Node& MenuCameraAnimationsHelper::LookTarget() {
    if (!_tempLookTarget) _tempLookTarget = Boot::Transform().AddChild("target");
    return *_tempLookTarget;
}

void MenuCameraAnimationsHelper::SetCameraLookTargetPosition(const Node& targetPoint) {
    SetLookTargetPosition(targetPoint.Position());
    Boot::SceneCamera().VirtualCamera().lookAt = LookTarget();
}

void MenuCameraAnimationsHelper::SetLookTargetPosition(Vec3 position) {
    _rise.Kill();
    LookTarget().SetPosition(position);
}

void MenuCameraAnimationsHelper::SetLookTargetSmooth(float camDistancePercentage, bool instant) {
    constexpr float StartLookTargetPositionYValue = 5.1f, EndTargetPositionYValue = 10.3f, SmoothMoveDuration = 0.3f;
    if (!_tempLookTarget) return;
    Vec3 target = _tempLookTarget->Position();
    target.y = StartLookTargetPositionYValue + EndTargetPositionYValue * camDistancePercentage;
    if (instant) return SetLookTargetPosition(target);
    _rise.Kill();
    _rise = TweenPosition(*_tempLookTarget, target, SmoothMoveDuration);
}

void MenuCameraAnimationsHelper::SetFOVForCurrentShipCategory(ShipCategory category, float duration) {
    const auto fov = ByCategory(category, 28.f, 40.f, 50.f);
    if (!fov) return;
    // The angles are vertical ones for 16:9. A narrower window keeps their breadth instead, so that bow and stern
    // stay clear of the panels at either side.
    constexpr float Wide = 16.f / 9.f;
    const float aspect = Boot::SceneCamera().Camera().Aspect();
    float vertical = *fov;
    if (aspect > 0 && aspect < Wide) {
        const float half = std::tan(*fov * Math::Deg2Rad / 2) * Wide / aspect;
        vertical = 2 * std::atan(half) * Math::Rad2Deg;
    }
    Boot::SceneCamera().SetFovForRigSmoothly(vertical, duration);
}

void MenuCamera::Init(Vec3 slot, bool force) {
    Enable();
    _overWreck = false;
    if (!std::exchange(_inited, true) || force) CommonInit(slot);
}

void MenuCamera::InitAsDeathCam(Vec3 slot) {
    Enable();
    CommonInit(slot);
    // Higher than over the ship on show in the port, where no other ship lies near: in a battle it would stand among
    // the rigging of those fighting round the wreck. Its target turns it to look at her from the open sea, not out of
    // a hillside or at a cliff.
    _vertical = WreckVertical;
    SetCameraRotationValue({-_vertical, _horizontal});
    _inited = false;
    _overWreck = true;
}

void MenuCamera::Deinit() {
    Disable();
    _inited = false;
    _overWreck = false;
}

void MenuCamera::CommonInit(Vec3 slot) {
    _slot = slot;
    _horizontal = startHorizontal;
    _vertical = startVertical;
    GetNode().SetPosition(slot);
    SetCameraRotationValue({-_vertical, _horizontal});
    _desiredDistanceSetted = false;
    _minDist = 0;
    SetZoom(startCamDistantPercentage, false);
}

void MenuCamera::SetTarget(const ShipView& ship, float minDist, float height, bool setImmediately) {
    SetTarget(ship.GetNode(), ship.deathCategory, minDist, height, setImmediately);
}

void MenuCamera::SetTarget(const Node& targetPoint, ShipCategory shipCategory, float minDist, float height,
                           bool setImmediately) {
    _helper.SetCameraLookTargetPosition(targetPoint);
    _currentShipCutegory = shipCategory;
    _shipHeightCoeff = height;
    if (_isInteractable) SetCameraRotationValue({-_vertical, _horizontal});

    _minDist = minDist;
    if (!std::exchange(_desiredDistanceSetted, true)) _desiredCurrDist = DistanceAt(startCamDistantPercentage);
    SetZoom(DesiredPercentage(), true);
    if (_camDistPercentage < 0.15f) NormalizeCam();
    // Where it will stand over the wreck is known once her size has set its distance and height.
    if (_overWreck) FaceWreck();
    if (!setImmediately) return;
    _currentDist = _desiredCurrDist;
    _pivotHeight = _desiredPivotHeight;
    if (_isInteractable) UpdateCam({});
}

// Nearer, she fills more of a view that land lies all round.
void MenuCamera::FaceWreck() {
    const float wide = _camDistPercentage;
    std::array<WreckStand, 2> stands{};
    for (size_t i = 0; i < stands.size(); ++i) {
        SetZoom(wide / static_cast<float>(i + 1), true);
        stands.at(i) = {_desiredPivotHeight, DistanceAt(_camDistPercentage)};
    }
    const WreckView view = ViewClearOfLand(GetEngine().Get<PhysicsWorld>(), _slot, startHorizontal, stands);
    _desiredCurrDist = stands.at(view.stand).back;
    SetZoom(DesiredPercentage(), true);
    std::tie(_vertical, _horizontal) = std::pair(-view.pitch, view.yaw);
    SetCameraRotationValue({-_vertical, _horizontal});
}

float MenuCamera::DesiredPercentage() const {
    return _minDist < MaxDist ? (_desiredCurrDist - _minDist) / (MaxDist - _minDist) : startCamDistantPercentage;
}

void MenuCamera::SetZoom(float percentage, bool instant) {
    _camDistPercentage = Math::Clamp01(percentage);
    SetShipActualPivotHeight(instant);
    CalcRangeVertDown();
}

void MenuCamera::SetPortScreenMode() {
    SetZoom(_camDistPercentage, false);
}

float MenuCamera::ZoomTo(float percentage) {
    const float was = _camDistPercentage;
    SetZoom(percentage, false);
    return was;
}

void MenuCamera::SetShipActualPivotHeight(bool instant) {
    _desiredPivotHeight =
        portScreenHeightCoeff.Empty() ? 1 : portScreenHeightCoeff.Evaluate(_camDistPercentage) * _shipHeightCoeff;
    _helper.SetLookTargetSmooth(_camDistPercentage, instant);
}

// Keeps the camera above the water.
void MenuCamera::CalcRangeVertDown() {
    const float drop = (_slot.y + _desiredPivotHeight - minCamHeight) / std::max(DistanceAt(_camDistPercentage), 1.f);
    _rangeVerticalDown = std::min(35.f, std::asin(Math::Clamp(drop, -1, 1)) * Math::Rad2Deg);
}

void MenuCamera::SetCameraRotationValue(Vec2 value) {
    GetNode().SetLocalEulerAngles({0, value.y, 0});
    pivot->SetLocalEulerAngles({value.x, 0, 0});
}

void MenuCamera::SetCameraPositionValue(float duration, const Curve& animationCurve) {
    if (!_beforeFlight) _beforeFlight = {pivot->LocalPosition(), camSlot->LocalPosition()};
    // Far enough that the whole ship, masts and all, fits beside the workshop's panels at each class's field of view.
    const auto target = ByCategory<Vec3>(_currentShipCutegory, {0, 6, -88}, {0, 11, -76}, {0, 12, -72});
    if (target) SetCameraPositionValue(*target, duration, animationCurve);
}

void MenuCamera::SetCameraPositionValue(Vec3 target, float duration, const Curve& animationCurve) {
    TweenLocalPosition(*camSlot, Math::Forward * target.z, duration).SetEase(animationCurve);
    TweenLocalPosition(*pivot, Math::Up * target.y, duration).SetEase(animationCurve);
}

void MenuCamera::Reset() {
    if (const auto saved = std::exchange(_beforeFlight, std::nullopt)) {
        KillTweens(*this);
        KillTweens(*pivot);
        KillTweens(*camSlot);
        pivot->SetLocalPosition(saved->pivot);
        camSlot->SetLocalPosition(saved->camSlot);
    }
    SetShipActualPivotHeight(false);
}

void MenuCamera::OnFrame() {
    if (GetEngine().Get<Input>().WasKeyPressed(Key::B)) _isInteractable = true;
    if (!_isInteractable) return;

    const auto obstacle =
        GetEngine().Get<PhysicsWorld>().SphereCast(pivot->Position(), 10, -pivot->Forward(), MaxDist, layersToCollide);
    UpdateZoom();
    _desiredCurrDist = std::min(DistanceAt(_camDistPercentage),
                                obstacle ? glm::distance(pivot->Position(), obstacle->point) : MaxDist);
    _currentDist = Math::Lerp(_currentDist, _desiredCurrDist, DeltaTime() * SmoothDistance * speed);
    _pivotHeight = Math::Lerp(_pivotHeight, _desiredPivotHeight, DeltaTime() * SmoothHeight * speed * 2);

    if (CoreServices::TouchCount() <= 1) _inputCamRot = CoreServices::CamRot();
    UpdateCam(_inputCamRot);
}

void MenuCamera::UpdateZoom() {
    if (const float pixels = ZoomInput(); pixels != 0) SetZoom(DesiredPercentage() + pixels * zoomSpeed, false);
}

void MenuCamera::UpdateCam(Vec2 input) {
    const auto swell = static_cast<float>(std::sin(GetEngine().Time().now / 2));
    GetNode().SetPosition(_slot + Math::Up * swell);
    pivot->SetLocalPosition(Math::Up * _pivotHeight);
    camSlot->SetLocalPosition(Math::Forward * -_currentDist);

    _horizontal += input.x;
    _vertical = Math::Clamp(_vertical + input.y, rangeVerticalTop, _rangeVerticalDown);
    TurnSmoothly(GetNode(), Math::Euler(0, _horizontal, 0), smoothTurning);
    TurnSmoothly(*pivot, Math::Euler(-_vertical, 0, 0), smoothTurning);
    // A wreck may lie so near a shore that the slot would stand in the rock or the trees, even on the first frame.
    if (_overWreck)
        camSlot->SetPosition(KeepClearOfLand(GetEngine().Get<PhysicsWorld>(), pivot->Position(), camSlot->Position()));
}

}  // namespace Quorvane
