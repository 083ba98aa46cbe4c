#include "presentation/cameras/MenuCamera.h"

#include "core/CoreServices.h"
#include "core/Layers.h"
#include "core/boot/Boot.h"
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

/// The yaw nearest `start`, in steps of an eighth of a turn, from which a camera standing back from a wreck has
/// neither land between itself and her nor a shore so close behind her that it fills the view. `start` when none is.
float YawClearOfLand(PhysicsWorld& physics, Vec3 wreck, float start) {
    // Near where the camera stands over a wreck at its first share of the distance, and what lies behind her within a
    // bowshot is counted as close.
    constexpr float Back = 55, Up = 48, Behind = 250, Margin = 3;
    const Vec3 ship = wreck + Math::Up * 5.f;
    float best = start, farthest = -1;
    for (const int step : {0, 1, -1, 2, -2, 3, -3, 4}) {
        const float yaw = start + static_cast<float>(step) * 45;
        const Vec3 forward = Math::Euler(0, yaw, 0) * Math::Forward;
        const Vec3 spot = wreck + Math::Up * Up - forward * Back;
        const Vec3 way = ship - spot;
        if (physics.SphereCast(ship, Margin, -way, glm::length(way), Layers::CameraObstacles)) continue;
        const auto beyond = physics.Raycast(spot, way, glm::length(way) + Behind, Layers::CameraObstacles);
        if (!beyond) return yaw;
        if (beyond->distance > farthest) std::tie(best, farthest) = std::pair(yaw, beyond->distance);
    }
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
    // the rigging of those fighting round the wreck. And turned from the start so that it looks at the wreck from the
    // open sea, not out of a hillside or at a cliff.
    _vertical = WreckVertical;
    _horizontal = YawClearOfLand(GetEngine().Get<PhysicsWorld>(), slot, startHorizontal);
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
    if (!setImmediately) return;
    _currentDist = _desiredCurrDist;
    _pivotHeight = _desiredPivotHeight;
    if (_isInteractable) UpdateCam({});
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
