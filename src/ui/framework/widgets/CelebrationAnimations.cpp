/*
 * Plays the pieces of a celebration with one shared pattern. `Reset` stores the layout's rest
 * state once and moves the piece to its hidden start; the play method calls `Reset`, then
 * schedules tweens back to rest with `After`. The delayed callbacks dereference the stored rest
 * state, so they depend on that first `Reset`. A branch also drives its leaves, whose delays count
 * from the moment the branch starts to grow.
 */
#include "ui/framework/widgets/CelebrationAnimations.h"

#include "platform/widgets/WidgetTweens.h"

namespace Quorvane {

namespace {

// Jumps to full brightness and fades from there; the cubic ease-in keeps the glow bright at first
// and drops it quickly at the end.
void Flash(CanvasGroup& glow, float seconds) {
    glow.alpha = 1;
    TweenAlpha(glow, 0, seconds).SetEase(Ease::InCubic);
}

}  // namespace

void HideAtStart(RectTransform& rect, CanvasGroup& group, Vec2 start, std::optional<Vec2>& rest) {
    // Read only once, because on a replay the piece may be at its start or in mid-flight, and that
    // position would become the new rest.
    if (!rest) rest = rect.AnchoredPosition();
    group.alpha = 0;
    rect.SetAnchoredPosition(start);
}

void FlyBack(RectTransform& rect, CanvasGroup& group, Vec2 rest, float seconds, Ease ease) {
    TweenAlpha(group, 1, seconds).SetEase(ease);
    TweenAnchoredPosition(rect, rest, seconds).SetEase(ease);
}

void UIMidlineAnimation::Reset() {
    // Must be captured before the lines below overwrite the values. The compass angle is not
    // stored, since its final value is the field `compasTargetRotationZ`.
    if (!_rest) {
        _rest = {midlineRectTransform->AnchoredPosition(), midlineRectTransform->SizeDelta(),
                 compasRectTransform->SizeDelta()};
    }
    compasCanvasGroup->alpha = 0;
    midlineRectTransform->SetAnchoredPosition(midlineStartPosition);
    midlineRectTransform->SetSizeDelta(midlineStartSizeDelta);
    compasRectTransform->SetSizeDelta(compasStartSizeDelta);
    compasRectTransform->GetNode().SetEulerAngles({0, 0, compasStartRotationZ});
}

void UIMidlineAnimation::PlayMidineAnimation() {
    Reset();
    TweenAnchoredPosition(*midlineRectTransform, _rest->midlinePosition, MidlineMoveUpDuration).SetEase(Ease::OutQuart);
    // The wait equals the rise, so the compass opens as the line arrives, 0.5 s in.
    After(MidlineMoveUpDuration, [this] { OpenCompass(); });
}

// All four tweens start together. The rotation is the longest at 2.5 s, so the whole piece comes
// to rest 3 s after the play call.
void UIMidlineAnimation::OpenCompass() {
    TweenAlpha(*compasCanvasGroup, 1, CompasFadeDuration);
    TweenSizeDelta(*midlineRectTransform, _rest->midlineSizeDelta, MidlineSizeIncreaseDuration).SetEase(Ease::OutCubic);
    TweenSizeDelta(*compasRectTransform, _rest->compasSizeDelta, CompasSizeIncreaseDuration).SetEase(Ease::OutCubic);
    TweenRotation(compasRectTransform->GetNode(), Math::Euler(0, 0, compasTargetRotationZ), CompasRotationDuration)
        .SetEase(Ease::InOutQuart);
}

void UILeafAnimation::Reset() {
    // `TurnedBy` adds to this angle, so it must be set before the rotation below.
    if (!_restAngle) _restAngle = GetRect().Angle();
    leafGlowCanvasGroup->alpha = 0;
    // Adds the group if the leaf has none; `SwingIn` later requires it.
    GetNode().GetOrAdd<CanvasGroup>().alpha = 0;
    GetNode().SetLocalRotation(TurnedBy(deltaRotationZForFirstAnimation));
}

void UILeafAnimation::PlayAnimation(int index) {
    Reset();
    // The lag delays the start and shortens the swing by the same amount, so all leaves arrive
    // together. Index 3 has a lag of 0.099 s: it starts at 0.199 s, swings for 0.901 s and arrives
    // at 1.1 s, just when the glow flashes.
    const float lag = AnimationDelayPerIndex * static_cast<float>(index);
    After(AnimationDelay + lag, [this, lag] { SwingIn(lag); });
    After(AnimationGlowFadeDelay, [this] { Flash(*leafGlowCanvasGroup, AnimationGlowFadeDuration); });
}

void UILeafAnimation::SwingIn(float lag) {
    constexpr float fadeDuration = 0.25f;
    TweenAlpha(GetNode().Require<CanvasGroup>(), 1, fadeDuration);
    TweenLocalRotation(GetNode(), TurnedBy(0), AnimationForwadDuration - lag)
        .SetEase(Ease::OutQuart)
        .OnComplete([this, lag] { Overshoot(lag / 2); });
}

// Waits, turns past the rest angle and comes back. The wait is taken off the turn, so every leaf
// reaches its furthest point 0.2 s after arriving, and those with more lag settle sooner.
// `SwingIn` passes half its lag, which stays below the 0.2 s turn up to index 12.
void UILeafAnimation::Overshoot(float lag) {
    Sequence(*this)
        .AppendInterval(lag)
        .Append(
            TweenLocalRotation(GetNode(), TurnedBy(deltaRotationZForSecondAnimation), AnimationBackwardDuration - lag)
                .SetEase(Ease::OutQuad))
        .Append(TweenLocalRotation(GetNode(), TurnedBy(0), AnimationReturnBackDuration - lag).SetEase(Ease::OutCubic));
}

void UIBrunchAnimation::Reset() {
    HideAtStart(*brucnh, *brunchCanvasGroup, startBrunchPosition, _restPosition);
    for (std::size_t i = 0; i < leftBrunchLeafs.size(); ++i) {
        leftBrunchLeafs[i]->Reset();
        // Left and right leaves are paired by index. Extra leaves on the right are neither reset
        // nor played, and too few make `at` throw.
        rightBrunchLeafs.at(i)->Reset();
    }
}

void UIBrunchAnimation::PlayAnimation(bool playAnimation) {
    Reset();
    if (playAnimation) After(AnimationDelay, [this] { Grow(); });
}

void UIBrunchAnimation::Grow() {
    TweenAnchoredPosition(*brucnh, *_restPosition, AnimationDuration).SetEase(Ease::InCubic);
    TweenAlpha(*brunchCanvasGroup, 1, AnimationDuration);
    for (int i = 0; i < std::ssize(leftBrunchLeafs); ++i) {
        // The first leaves start 0.1 s into the branch's 0.5 s rise, so they unfold while it is
        // still moving. Both sides get the same index and stay in step.
        leftBrunchLeafs[i]->PlayAnimation(i);
        rightBrunchLeafs.at(i)->PlayAnimation(i);
    }
}

void UICrownAnimation::Reset() {
    HideAtStart(*targetRectTransform, *canvasGroup, startPosition, _restPosition);
    glowCanvasGroup->alpha = 0;
}

void UICrownAnimation::PlayAnimation(bool playAnimation) {
    Reset();
    if (!playAnimation) return;
    // The drop runs from 1.5 s to 2.7 s and the flash starts at 2.1 s, halfway down. The fade
    // takes only 0.3 s, so the crown is fully visible for most of the fall.
    After(AnimationDelay, [this] {
        TweenAlpha(*canvasGroup, 1, AnimationFadeDuration);
        TweenAnchoredPosition(*targetRectTransform, *_restPosition, AnimationDropDownDuration).SetEase(animationCurve);
    });
    After(AnimationGlowFadeDelay, [this] { Flash(*glowCanvasGroup, AnimationGlowFadeDuration); });
}

void UIGetButtonAnimation::Reset() {
    HideAtStart(*rectTransform, *canvasGroup, startPosition, _restPosition);
}

void UIGetButtonAnimation::PlayAnimation() {
    Reset();
    // With the default values the button moves from 2.4 s to 2.7 s after the call.
    After(AnimationDelay,
          [this] { FlyBack(*rectTransform, *canvasGroup, *_restPosition, AnimationDuration, Ease::InCubic); });
}

}  // namespace Quorvane
