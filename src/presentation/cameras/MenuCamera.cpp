/*
 * Circles a slot by easing the actual distance, pivot height and angles towards desired ones. The
 * zoom is a share from 0 to 1, and SetZoom works out the pivot's height, the look target's height
 * and the lowest tilt from it together. Init places the rig, then SetTarget gives it the ship's
 * nearest distance and height. While the workshop holds the camera, OnFrame returns early, so that
 * the tweens on the pivot and slot are not overwritten.
 */
#include "presentation/cameras/MenuCamera.h"

#include "core/CoreServices.h"
#include "core/boot/Boot.h"
#include "platform/input/Input.h"
#include "platform/physics/PhysicsWorld.h"
#include "presentation/cameras/CameraAxes.h"
#include "presentation/cameras/SceneCamera.h"
#include "presentation/views/ShipView.h"

namespace Quorvane {
namespace {

using ::Contracts::ShipCategory;

constexpr float SmoothDistance = 8, SmoothHeight = 2.5f;
/// Nothing for the tutorial's class.
template <class T>
std::optional<T> ByCategory(ShipCategory category, T light, T medium, T heavy) {
    if (category == ShipCategory::Tutorial) return std::nullopt;
    // The class's enum value is the index, and at() throws for a value above 2.
    return std::array{light, medium, heavy}.at(static_cast<size_t>(category));
}

/// In pixels of a pinch, positive away from the ship.
float ZoomInput() {
    const auto& input = Host().Get<Input>();
    if (const auto& touches = input.Touches(); touches.size() == 2) {
        const Vec2 gap = touches[0].Position - touches[1].Position;
        // The last frame's gap less the present one: fingers that close from 200 to 180 pixels
        // give 20, which draws the camera back.
        return glm::length(gap - (touches[0].Delta - touches[1].Delta)) - glm::length(gap);
    }
    if (input.IsKeyHeld(Key::A)) return -2;
    return input.IsKeyHeld(Key::Z) ? 2 : 0;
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
    // A rise still under way would carry the point off the position set here.
    _rise.Kill();
    LookTarget().SetPosition(position);
}

void MenuCameraAnimationsHelper::SetLookTargetSmooth(float camDistancePercentage, bool instant) {
    constexpr float StartLookTargetPositionYValue = 5.1f, EndTargetPositionYValue = 10.3f, SmoothMoveDuration = 0.3f;
    // CommonInit zooms before SetTarget has made the point, so at first there may be nothing to
    // raise.
    if (!_tempLookTarget) return;
    Vec3 target = _tempLookTarget->Position();
    // The second constant is added to the first, so the height runs from 5.1 at share 0 to 15.4 at
    // share 1.
    target.y = StartLookTargetPositionYValue + EndTargetPositionYValue * camDistancePercentage;
    if (instant) return SetLookTargetPosition(target);
    _rise.Kill();
    _rise = TweenPosition(*_tempLookTarget, target, SmoothMoveDuration);
}

void MenuCameraAnimationsHelper::SetFOVForCurrentShipCategory(ShipCategory category, float duration) {
    if (const auto fov = ByCategory(category, 28.f, 40.f, 50.f))
        Boot::SceneCamera().SetFovForRigSmoothly(*fov, duration);
}

void MenuCamera::Init(Vec3 slot, bool force) {
    Enable();
    if (!std::exchange(_inited, true) || force) CommonInit(slot);
}

void MenuCamera::InitAsDeathCam(Vec3 slot) {
    Enable();
    CommonInit(slot);
    // Left unset so that the next Init places the camera anew instead of keeping this view.
    _inited = false;
}

void MenuCamera::Deinit() {
    Disable();
    _inited = false;
}

void MenuCamera::CommonInit(Vec3 slot) {
    _slot = slot;
    _horizontal = startHorizontal;
    _vertical = startVertical;
    GetNode().SetPosition(slot);
    SetCameraRotationValue({-_vertical, _horizontal});
    // Lets the next SetTarget pick the distance from the start share. Targets after that one keep
    // the distance the player has reached.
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

    // Must come first, as DistanceAt and DesiredPercentage both use it. The distance is carried
    // from ship to ship and its share worked out anew: 55 is a share of 0.5 when the nearest is 5,
    // but a third when it is 30.
    _minDist = minDist;
    if (!std::exchange(_desiredDistanceSetted, true)) _desiredCurrDist = DistanceAt(startCamDistantPercentage);
    SetZoom(DesiredPercentage(), true);
    if (_camDistPercentage < 0.15f) NormalizeCam();
    // Past this point the eased values jump to their goals, and UpdateCam applies them without
    // waiting for the next frame.
    if (!setImmediately) return;
    _currentDist = _desiredCurrDist;
    _pivotHeight = _desiredPivotHeight;
    if (_isInteractable) UpdateCam({});
}

float MenuCamera::DesiredPercentage() const {
    // A nearest distance of MaxDist or more leaves no range to divide by, so the start share
    // stands in.
    return _minDist < MaxDist ? (_desiredCurrDist - _minDist) / (MaxDist - _minDist) : startCamDistantPercentage;
}

void MenuCamera::SetZoom(float percentage, bool instant) {
    // Both calls below read the share, and the tilt's limit also needs the pivot height that the
    // first of them sets.
    _camDistPercentage = Math::Clamp01(percentage);
    SetShipActualPivotHeight(instant);
    CalcRangeVertDown();
}

void MenuCamera::SetPortScreenMode() {
    SetZoom(_camDistPercentage, false);
}

void MenuCamera::SetShipActualPivotHeight(bool instant) {
    // Without a curve the height is 1 whatever the ship. With one, a value of 0.35 and a ship
    // height of 40 give 14.
    _desiredPivotHeight =
        portScreenHeightCoeff.Empty() ? 1 : portScreenHeightCoeff.Evaluate(_camDistPercentage) * _shipHeightCoeff;
    _helper.SetLookTargetSmooth(_camDistPercentage, instant);
}

// Keeps the camera above the water. Where the pivot stands higher above that than the camera stands from it, no tilt
// can take the camera down there, and the tilt is left free.
void MenuCamera::CalcRangeVertDown() {
    // The sine of the lowest tilt. With the slot at 0, a pivot height of 12.5, a minimum of 2.5
    // and a distance of 20 it is 0.5, so the camera may go 30 degrees below the pivot.
    const float drop = (_slot.y + _desiredPivotHeight - minCamHeight) / DistanceAt(_camDistPercentage);
    _rangeVerticalDown = std::abs(drop) <= 1 ? std::min(35.f, 90 - std::acos(drop) * Math::Rad2Deg)
                                             : std::numeric_limits<float>::infinity();
}

void MenuCamera::SetCameraRotationValue(Vec2 value) {
    GetNode().SetLocalEulerAngles({0, value.y, 0});
    pivot->SetLocalEulerAngles({value.x, 0, 0});
}

void MenuCamera::SetCameraPositionValue(float duration, const Curve& animationCurve) {
    // Saved once, so that a second flight does not replace the pose that Reset returns to.
    if (!_beforeFlight) _beforeFlight = {pivot->LocalPosition(), camSlot->LocalPosition()};
    const auto target = ByCategory<Vec3>(_currentShipCutegory, {0, 3, -50}, {0, 11, -59}, {0, 11, -59});
    if (target) SetCameraPositionValue(*target, duration, animationCurve);
}

void MenuCamera::SetCameraPositionValue(Vec3 target, float duration, const Curve& animationCurve) {
    // The slot takes only z and the pivot only y: {0, 11, -59} puts the pivot 11 up and the slot
    // 59 behind it.
    TweenLocalPosition(*camSlot, Math::Forward * target.z, duration).SetEase(animationCurve);
    TweenLocalPosition(*pivot, Math::Up * target.y, duration).SetEase(animationCurve);
}

void MenuCamera::Reset() {
    if (const auto saved = std::exchange(_beforeFlight, std::nullopt)) {
        // The tweens end before the pose is put back, or a flight still under way would move the
        // nodes off it again.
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
    // Land shortens the distance but not the stored share. The next zoom step starts from the
    // shortened distance, through DesiredPercentage, so it takes effect from where the camera was
    // held.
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
    // Rises and falls by 1 about the slot, once in about 12.6 seconds.
    const auto swell = static_cast<float>(std::sin(GetEngine().Time().now / 2));
    GetNode().SetPosition(_slot + Math::Up * swell);
    pivot->SetLocalPosition(Math::Up * _pivotHeight);
    camSlot->SetLocalPosition(Math::Forward * -_currentDist);

    _horizontal += input.x;
    // The limits bind the goal angle; the nodes only ease towards it below.
    _vertical = Math::Clamp(_vertical + input.y, rangeVerticalTop, _rangeVerticalDown);
    TurnSmoothly(GetNode(), Math::Euler(0, _horizontal, 0), smoothTurning);
    TurnSmoothly(*pivot, Math::Euler(-_vertical, 0, 0), smoothTurning);
}

}  // namespace Quorvane
