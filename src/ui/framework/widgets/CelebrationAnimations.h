#pragma once

#include <optional>
#include <vector>

#include "base/Curve.h"
#include "core/Game.h"
#include "platform/tween/Ease.h"
#include "platform/widgets/Widget.h"

namespace Quorvane {

// The pieces of the celebration of a new ship. The layout builds each at rest; the first `Reset` remembers that, and
// every one puts the piece into its hidden state, from which it is played back to rest. The public fields are set by
// the layout.

/// Puts a piece at `start`, hidden; the first time, it reads where the layout put it into `rest`.
void HideAtStart(RectTransform& rect, CanvasGroup& group, Vec2 start, std::optional<Vec2>& rest);
/// Fades a hidden piece in while it flies back to `rest`, both in `seconds` and with one ease.
void FlyBack(RectTransform& rect, CanvasGroup& group, Vec2 rest, float seconds, Ease ease);

/// A line that rises and widens, and a compass that opens behind it.
class UIMidlineAnimation : public Component {
public:
    static constexpr float MidlineMoveUpDuration = 0.5f;
    static constexpr float MidlineSizeIncreaseDuration = 0.5f;
    static constexpr float CompasSizeIncreaseDuration = 1;
    static constexpr float CompasRotationDuration = 2.5f;
    static constexpr float CompasFadeDuration = 1;

    Ref<RectTransform> midlineRectTransform;
    Ref<RectTransform> compasRectTransform;
    Ref<CanvasGroup> compasCanvasGroup;
    Vec2 midlineStartPosition{};
    Vec2 midlineStartSizeDelta{};
    Vec2 compasStartSizeDelta{};
    float compasStartRotationZ = 0;
    float compasTargetRotationZ = 0;

    void Reset();
    void PlayMidineAnimation();

private:
    struct Rest {
        Vec2 midlinePosition, midlineSizeDelta, compasSizeDelta;
    };

    void OpenCompass();

    std::optional<Rest> _rest;
};

/// A leaf that swings into place, overshoots and settles. It is the leaf's own node that turns and fades.
class UILeafAnimation : public Widget {
public:
    static constexpr float AnimationDelayPerIndex = 0.033f;
    static constexpr float AnimationDelay = 0.1f;
    static constexpr float AnimationForwadDuration = 1;
    static constexpr float AnimationBackwardDuration = 0.2f;
    static constexpr float AnimationReturnBackDuration = 0.5f;
    static constexpr float AnimationGlowFadeDelay = 1.1f;
    static constexpr float AnimationGlowFadeDuration = 0.7f;

    float deltaRotationZForFirstAnimation = 58;
    float deltaRotationZForSecondAnimation = 28;
    Ref<CanvasGroup> leafGlowCanvasGroup;

    void Reset();
    /// Leaves further along the branch start later and swing faster.
    void PlayAnimation(int index);

private:
    Quat TurnedBy(float degrees) const { return Math::Euler(0, 0, *_restAngle + degrees); }
    void SwingIn(float lag);
    void Overshoot(float lag);

    std::optional<float> _restAngle;
};

/// A laurel branch that rises and grows its leaves.
class UIBrunchAnimation : public Component {
public:
    static constexpr float AnimationDelay = 1;
    static constexpr float AnimationDuration = 0.5f;

    /// The right side has at least as many as the left.
    std::vector<Ref<UILeafAnimation>> leftBrunchLeafs;
    std::vector<Ref<UILeafAnimation>> rightBrunchLeafs;
    Ref<RectTransform> brucnh;
    Vec2 startBrunchPosition{};
    Ref<CanvasGroup> brunchCanvasGroup;

    void Reset();
    /// With false the branch stays hidden.
    void PlayAnimation(bool playAnimation);

private:
    void Grow();

    std::optional<Vec2> _restPosition;
};

/// A crown that drops in and flashes.
class UICrownAnimation : public Component {
public:
    static constexpr float AnimationDelay = 1.5f;
    static constexpr float AnimationFadeDuration = 0.3f;
    static constexpr float AnimationDropDownDuration = 1.2f;
    static constexpr float AnimationGlowFadeDuration = 0.7f;
    static constexpr float AnimationGlowFadeDelay = 2.1f;

    Ref<RectTransform> targetRectTransform;
    Ref<CanvasGroup> canvasGroup;
    Vec2 startPosition{};
    Curve animationCurve;
    Ref<CanvasGroup> glowCanvasGroup;

    void Reset();
    /// With false the crown stays hidden.
    void PlayAnimation(bool playAnimation);

private:
    std::optional<Vec2> _restPosition;
};

/// The button that fades in last.
class UIGetButtonAnimation : public Component {
public:
    float AnimationDelay = 2.4f;
    float AnimationDuration = 0.3f;
    Ref<RectTransform> rectTransform;
    Ref<CanvasGroup> canvasGroup;
    Vec2 startPosition{};

    void Reset();
    void PlayAnimation();

private:
    std::optional<Vec2> _restPosition;
};

}  // namespace Quorvane
