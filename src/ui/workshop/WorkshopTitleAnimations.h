#pragma once

#include "base/Curve.h"
#include "core/Game.h"
#include "platform/tween/Animator.h"
#include "platform/widgets/AllWidgets.h"

// The public fields of these are set by the layout.
namespace Quorvane {

/// Animates a side button as its toggle turns on and off.
class UIWorkshopSideButtonsAnimationHelper : public Component {
public:
    Ref<Toggle> targetToggle;
    /// Has the states "Normal", "Pressed", "Highlighted" and "Disabled".
    Ref<Animator> targetAnimator;
    /// Optional: widened on a screen with a notch.
    Ref<RectTransform> backgroundImgTransform;

protected:
    void OnStart() override;
    void OnEnable() override;
};

/// Spreads a text's letters out.
class UIWorkshopTextCharacterSpacingAnimation : public Component {
public:
    Ref<Text> text;
    Curve textAnimationCurve;
    float startCharacterSpacing = -100;
    float endCharacterSpacing = 0;
    float animationDuration = 1;

    void PlayTextAnimation();
};

/// Fades a screen's title in while its letters spread.
class UIWorkshopTitleAnimation : public Component {
public:
    static constexpr float AnimationDuration = 1;

    Ref<CanvasGroup> canvasGroup;
    Curve animationCurve;
    Ref<UIWorkshopTextCharacterSpacingAnimation> textCharacterSpacingAnimation;
    float delay = 0.5f;

    void PlayAppearAnimation();

private:
    Routine Appear();
};

}  // namespace Quorvane
