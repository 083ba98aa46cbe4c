/*
 * Plays the small motions of the workshop's side tabs and titles. The tab helper turns a toggle's
 * state into animator states, while a title waits, then fades in as its letters spread.
 */
#include "ui/workshop/WorkshopTitleAnimations.h"

#include "core/boot/Bootstrapper.h"
#include "platform/render/Display.h"
#include "platform/widgets/WidgetTweens.h"

namespace Quorvane {

void UIWorkshopSideButtonsAnimationHelper::OnStart() {
    // Later changes play "Pressed" or "Normal"; OnEnable sets the state that the tab comes up in.
    targetToggle->ValueChanged.Add(*this, [this](bool on) { targetAnimator->Play(on ? "Pressed" : "Normal"); });

    constexpr int NotchesInScreenWidth = 56;
    const int screenWidth = GetEngine().Get<Display>().Size().x;
    if (!backgroundImgTransform || Bootstrapper::Instance().GetSafeArea().width >= screenWidth) return;
    // Whole-number division: a screen 2340 wide adds 41, not 41.8. OnStart runs once, so the width
    // is not added again on re-enabling.
    const Vec2 growth(screenWidth / NotchesInScreenWidth, 0);
    backgroundImgTransform->SetSizeDelta(backgroundImgTransform->SizeDelta() + growth);
}

void UIWorkshopSideButtonsAnimationHelper::OnEnable() {
    targetAnimator->Play(targetToggle->IsOn() ? "Highlighted" : "Disabled");
}

void UIWorkshopTextCharacterSpacingAnimation::PlayTextAnimation() {
    // Ends a spread still running, or two tweens would write the same spacing.
    KillTweens(*this);
    TweenValue(*this, startCharacterSpacing, endCharacterSpacing, animationDuration, [this](float spacing) {
        text->style.characterSpacing = spacing;
    }).SetEase(textAnimationCurve);
}

void UIWorkshopTitleAnimation::PlayAppearAnimation() {
    KillTweens(*canvasGroup);
    // Hidden at once, so the title does not show during the delay.
    canvasGroup->alpha = 0;
    StartRoutine(Appear());
}

Routine UIWorkshopTitleAnimation::Appear() {
    co_await Wait::Seconds(delay);
    textCharacterSpacingAnimation->PlayTextAnimation();
    TweenAlpha(*canvasGroup, 1, AnimationDuration).SetEase(animationCurve);
}

}  // namespace Quorvane
