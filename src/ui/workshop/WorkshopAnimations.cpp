/*
 * Brings the workshop's panels onto the screen with tweens and delayed routines, and flies the
 * menu camera between views. A tab's PlayAppearAnimation starts the backing, the panels and the
 * moving panels together; the panels then stagger themselves by their index. Panel animations
 * first stop what is running and return to a hidden start state, so they can be replayed at any
 * moment. Positions that the layout chose are recorded before the first offset, since later
 * readings could catch a widget in mid-flight. Camera flights are looked up by ship class or by
 * section, and a missing entry throws.
 */
#include "ui/workshop/WorkshopAnimations.h"

#include "base/Format.h"
#include "core/boot/Boot.h"
#include "platform/widgets/WidgetTweens.h"
#include "presentation/PresentationServices.h"
#include "presentation/cameras/MenuCamera.h"
#include "presentation/cameras/SceneCamera.h"

namespace Quorvane {

void UIWorkshopBackgroundAnimation::PlayAppearAnimation() {
    KillTweens(*canvasGroup);
    canvasGroup->alpha = 0;
    TweenAlpha(*canvasGroup, 1, AnimationBackgroundDuration).SetEase(appearCurve);
    if (!maskFilledImage) return;
    KillTweens(*maskFilledImage);
    maskFilledImage->SetFillAmount(0);
    TweenFill(*maskFilledImage, 1, AnimationBackgroundDuration).SetEase(appearCurve);
}

void UIWorkshopIconAnimation::Reset() {
    // Recorded once, before anything moves the icon; a replay may find it halfway, and that point
    // must not become its place.
    if (!_cashedPosition) _cashedPosition = icon->AnchoredPosition();
    KillTweens(*icon);
    KillTweens(*iconCanvasGroup);
    icon->SetAnchoredPosition(*_cashedPosition);
    iconCanvasGroup->alpha = 0;
}

void UIWorkshopIconAnimation::PlayIconAnimation() {
    // Takes the present position as the place to end at, so Reset has to come first. With a rest y
    // of 100 and the default offset of -30, the icon starts at 70 and returns to 100.
    const Vec2 rest = icon->AnchoredPosition();
    icon->SetAnchoredPosition(rest + Vec2(0, iconDeltaY));
    TweenAlpha(*iconCanvasGroup, 1, animationDuration).SetEase(iconAppearCurve);
    TweenAnchoredPosition(*icon, rest, animationDuration).SetEase(iconAppearCurve);
}

void UIWorkshopBasePanelAnimation::PlayAppearAnimation(int index) {
    // The reset also stops the routine of an earlier call, which would otherwise wake up and start
    // its tweens in the middle of this run.
    ResetToDefault();
    StartRoutine(AppearAnimation(static_cast<float>(index) * AnimationDelayKoeff + AnimationDelay));
}

void UIWorkshopBasePanelAnimation::ResetToDefault() {
    StopRoutines();
    KillTweens(*panelCanvasGroupGroup);
    KillTweens(*panelRectTransform);
    // The panel stays transparent at its start position for the whole of the delay that follows.
    panelCanvasGroupGroup->alpha = 0;
    panelRectTransform->SetAnchoredPosition(startPos);
    if (iconAnimation) iconAnimation->Reset();
}

Routine UIWorkshopBasePanelAnimation::AppearAnimation(float delay) {
    return BaseAppear(delay);
}

Routine UIWorkshopBasePanelAnimation::BaseAppear(float delay) {
    co_await Wait::Seconds(delay);
    TweenAnchoredPosition(*panelRectTransform, targetPos, AnimationDuration).SetEase(appearAnimationCurve);
    TweenAlpha(*panelCanvasGroupGroup, 1, AnimationDuration).SetEase(appearAnimationCurve);
    if (textCharacterSpacingAnimation) textCharacterSpacingAnimation->PlayTextAnimation();
    // Slightly shorter than the panel's 0.3 s slide, so the icon sets off about 0.03 s before the
    // panel has settled.
    co_await Wait::Seconds(IconAppearAnimationDelay);
    if (iconAnimation) iconAnimation->PlayIconAnimation();
}

void UIWorkshopUpgradePanelAnimation::ResetToDefault() {
    UIWorkshopBasePanelAnimation::ResetToDefault();
    // Recorded once, before the first offset. Reading again on a replay could take the raised
    // position for the resting one, and the buttons would climb by `deltaY` each time.
    if (!_isCashed) {
        for (const auto& button : buttonRectTransform) _cashedPositions.push_back(button->AnchoredPosition());
        _isCashed = true;
    }
    for (size_t i = 0; i < buttonRectTransform.size(); ++i) {
        KillTweens(*buttonRectTransform[i]);
        // Set from the recorded place and not from the current one: a button that rests at y = 10
        // waits at 35 with the default offset, however often this runs.
        buttonRectTransform[i]->SetAnchoredPosition(_cashedPositions[i] + Vec2(0, deltaY));
    }
}

Routine UIWorkshopUpgradePanelAnimation::AppearAnimation(float delay) {
    // The buttons wait for the base's whole sequence, including its pause before the icon, and so
    // drop about 0.27 s after the panel starts to slide.
    co_await BaseAppear(delay);
    PlayButtonDropDownAnimation();
}

void UIWorkshopUpgradePanelAnimation::PlayButtonDropDownAnimation() {
    // The second bound covers a call that comes before any reset: no places are recorded yet, so
    // nothing moves.
    for (size_t i = 0; i < buttonRectTransform.size() && i < _cashedPositions.size(); ++i) {
        TweenAnchoredPosition(*buttonRectTransform[i], _cashedPositions[i], animationDuration).SetEase(animationCurve);
    }
}

void UIWorkshopPanelMoveAnimation::PlayMoveBackAnimation() {
    KillTweens(*targetRectTransform);
    // Applied at once, while the tween waits out its delay, so the panel stands at the start
    // position until then. With the defaults it arrives after 0.3 + 0.35 = 0.65 s.
    targetRectTransform->SetAnchoredPosition(startPosition);
    TweenAnchoredPosition(*targetRectTransform, targetPosition, duration).SetEase(moveCurve).SetDelay(animationDelay);
}

void UIWorkshopSelectionPanelAnimation::PlayAppearAnimation(int index) {
    // The place and the line's width are read before this class changes them; Appear later sets
    // the width to 0, which a second reading could pick up.
    if (!_isCashed) {
        _cashedLineWidth = line ? line->SizeDelta().x : 0;
        _cashedPanelPosition = panelTransform->AnchoredPosition();
        _isCashed = true;
    }
    StopRoutines();
    KillTweens(*panelTransform);
    KillTweens(*panelCanvasGroup);
    if (iconAnimation) iconAnimation->Reset();
    panelTransform->SetAnchoredPosition(_cashedPanelPosition + Vec2(0, panelDeltaY));
    panelCanvasGroup->alpha = 0;
    // The first button starts without a delay, and the one at index 3 after 3 * 0.16667 = 0.5 s.
    StartRoutine(Appear(static_cast<float>(index) * QueueAppearDelay));
}

Routine UIWorkshopSelectionPanelAnimation::Appear(float delay) {
    co_await Wait::Seconds(delay);
    TweenAnchoredPosition(*panelTransform, _cashedPanelPosition, PanelAppearAnimationDuration)
        .SetEase(panelAppearCurve);
    TweenAlpha(*panelCanvasGroup, 1, PanelAppearAnimationDuration).SetEase(panelAppearCurve);
    if (line) {
        KillTweens(*line);
        // Just the width collapses and grows back to the recorded value; the height is passed
        // through unchanged.
        line->SetSizeDelta({0, line->SizeDelta().y});
        TweenSizeDelta(*line, {_cashedLineWidth, line->SizeDelta().y}, AnimationDuration)
            .SetEase(lineScaleAndTextCharacterSpacingCurve);
    }
    if (textCharacterSpacingAnimation) textCharacterSpacingAnimation->PlayTextAnimation();
    co_await Wait::Seconds(IconAppearAnimationDelay);
    if (iconAnimation) iconAnimation->PlayIconAnimation();
}

void UIWorkshopSelectionTab::OnEnable() {
    for (size_t i = 0; i < selectionPanelAnimations.size(); ++i) {
        selectionPanelAnimations[i]->PlayAppearAnimation(static_cast<int>(i));
    }
}

void UIWorkshopTabAnimations::PlayAppearAnimation() {
    if (backgroundAnimation) backgroundAnimation->PlayAppearAnimation();
    for (size_t i = 0; i < upgradePanelAnimations.size(); ++i) {
        upgradePanelAnimations[i]->PlayAppearAnimation(static_cast<int>(i));
    }
    // These get no index: they all start together, and each waits for its own `animationDelay`.
    for (const auto& move : panelMoveAnimations) move->PlayMoveBackAnimation();
}

void UIWorkshopCustomizationTabAnimations::PlayPanelAppearsAnimation() {
    if (backgroundAnimation) backgroundAnimation->PlayAppearAnimation();
    for (size_t i = 0; i < panelAnimations.size(); ++i) panelAnimations[i]->PlayAppearAnimation(static_cast<int>(i));
    for (const auto& move : panelsMoveAnimation) move->PlayMoveBackAnimation();
}

// The camera

void UIWorkshopCustomizationSubTabCameraFlyAnimations::CustomizationSubTubCameraFlyData::PlayFlyCameraAnimation(
    bool instant) const {
    MenuCamera& camera = PresentationServices::MenuCamera();
    // An instant flight takes the same path with a duration of 0, so both cases end at the same
    // target.
    const float duration = instant ? 0 : flyDuration;
    Vec2 angles = camera.GetCurrentCamerasRotationValue();
    // The shorter way round: a yaw of 350 is -10.
    for (float* angle : {&angles.x, &angles.y}) {
        if (*angle > 180) *angle -= 360;
    }
    // Stops an earlier flight, which would go on writing the same target and rotation. It has to
    // come before both tweens, as they are bound to the camera and would be stopped too.
    KillTweens(camera);
    TweenValue(camera, camera.GetLookTargetPosition(), CameraTargetPosition, duration, [&camera](Vec3 point) {
        camera.SetLookTargetPosition(point);
    }).SetEase(animationCurve);
    TweenValue(camera, angles, TargetRotation, duration, [&camera](Vec2 value) {
        camera.SetCameraRotationValue(value);
    }).SetEase(animationCurve);
}

const UIWorkshopCustomizationSubTabCameraFlyAnimations::CustomizationSubTubCameraFlyData&
UIWorkshopCustomizationSubTabCameraFlyAnimations::ForShipOnShow(
    const std::vector<CustomizationSubTubCameraFlyData>& all) {
    // The class is read at the time of the call, so a change of ship takes effect with the next
    // flight or query.
    const auto category = PresentationServices::MenuCamera().CurrentShipCutegory();
    const auto found = std::ranges::find(all, category, &CustomizationSubTubCameraFlyData::ShipCategory);
    if (found == all.end()) throw std::out_of_range("No customisation view for the class " + EnumName(category));
    return *found;
}

void UIWorkshopCustomizationSubTabCameraFlyAnimations::PlayFlyAnimationForSails(bool instant) {
    ForShipOnShow(cameraFlyAnimationForSails).PlayFlyCameraAnimation(instant);
}

void UIWorkshopCustomizationSubTabCameraFlyAnimations::PlayFlyAnimationForFlags() {
    ForShipOnShow(cameraFlyAnimationForFlag).PlayFlyCameraAnimation(false);
}

void UIWorkshopCustomizationSubTabCameraFlyAnimations::DoActionAfterDelayWhileSailsCameraFlyAnimationPlaying(
    float delay, std::function<void()> action) {
    // The flight and the delay run side by side: with a flight of 0.8 s and a delay of 0.5 s, the
    // action runs 0.3 s before the camera arrives.
    PlayFlyAnimationForSails(false);
    StartRoutine(DoActionAfterDelay(delay, std::move(action)));
}

Routine UIWorkshopCustomizationSubTabCameraFlyAnimations::DoActionAfterDelay(float delay,
                                                                             std::function<void()> action) {
    co_await Wait::Seconds(delay);
    // The action must not be empty, as calling an empty std::function throws.
    action();
}

Vec2 UIWorkshopCustomizationSubTabCameraFlyAnimations::GetTargetRotation() const {
    return ForShipOnShow(cameraFlyAnimationForSails).TargetRotation;
}

Vec3 UIWorkshopCustomizationSubTabCameraFlyAnimations::GetTargetPosition() const {
    return ForShipOnShow(cameraFlyAnimationForSails).CameraTargetPosition;
}

void UIWorkshopCustomizationSubTabCameraFlyAnimations::SetFOVForCurrentShip(bool instant) {
    const auto& view = ForShipOnShow(cameraFlyAnimationForSails);
    // The flight itself leaves the field of view alone. Sharing its duration lets the two end
    // together when they are started together.
    Boot::SceneCamera().SetFovForRigSmoothly(view.targetFOV, instant ? 0 : view.flyDuration);
}

const UIWorkshopCameraFlyAnimations::Flight& UIWorkshopCameraFlyAnimations::FlightOf(WorkshopMode mode) const {
    const auto found = std::ranges::find(flyAnimations, mode, &Flight::TargetMode);
    if (found == flyAnimations.end()) throw std::out_of_range("No camera flight for the section " + EnumName(mode));
    return *found;
}

void UIWorkshopCameraFlyAnimations::PlayTargetAnimation(WorkshopMode mode, bool instant) {
    FlightOf(mode).PlayFlyCameraAnimation(instant);
}

void UIWorkshopCameraFlyAnimations::PlayTargetAnimationWithDelay(WorkshopMode mode, float delay) {
    StartRoutine(PlayAnimationWithDelay(mode, delay));
}

Routine UIWorkshopCameraFlyAnimations::PlayAnimationWithDelay(WorkshopMode mode, float delay) {
    co_await Wait::Seconds(delay);
    // The section is looked up after the wait, so a missing flight throws here and not in the call
    // that started the routine.
    PlayTargetAnimation(mode, false);
}

void UIWorkshopCameraFlyAnimations::DoActionAfterDelayWhileAnimationPlaying(WorkshopMode mode, float delay,
                                                                            std::function<void()> action) {
    PlayTargetAnimation(mode, false);
    StartRoutine(DoActionAfterDelay(delay, std::move(action)));
}

void UIWorkshopCameraFlyAnimations::DoActionAfterDelayWhileAnimationPlaying(WorkshopMode mode, Vec2 rotation,
                                                                            Vec3 position, float delay, bool instant,
                                                                            std::function<void()> action) {
    // The caller's rotation and position are passed to the section's own flight, so the section
    // still needs an entry in `flyAnimations`.
    FlightOf(mode).PlayFlyCameraAnimation(rotation, position, instant);
    StartRoutine(DoActionAfterDelay(delay, std::move(action)));
}

Routine UIWorkshopCameraFlyAnimations::DoActionAfterDelay(float delay, std::function<void()> action) {
    co_await Wait::Seconds(delay);
    action();
}

}  // namespace Quorvane
