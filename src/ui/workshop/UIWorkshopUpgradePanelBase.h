#pragma once

#include "base/Curve.h"
#include "core/Game.h"
#include "platform/widgets/AllWidgets.h"
#include "ui/workshop/WorkshopTypes.h"

namespace Quorvane {

class UIPriceButton;

/// What the workshop's upgrade bars share: a yellow line for the value now, and a green one for the next level's.
class UIWorkshopUpgradePanelBase : public Component {
public:
    static constexpr float YellowLineFillDuration = 1;
    static constexpr float GreenLineFillDuration = 0.83f;

    // Set by the layout.
    Ref<Text> statNameText;
    Ref<Text> amountText;
    Ref<Slider> currentLevelFill;
    Ref<Slider> nextLevelFill;
    Curve yellowAnimationCurve;
    Curve greenAnimationCurve;
    Ref<UIPriceButton> upgradeButton;
    /// Shown at the last level.
    Ref<Node> maxLevelButton;
    WorkshopTab upgradeMode = WorkshopTab::Hull;

    static void PlayFillAnimation(Slider& targetSlider, float currentValue, float maxValue, float duration,
                                  const Curve& animationCurve);
    void SetStatName(std::string_view statNameKey);

protected:
    /// Empties both lines.
    void OnEnable() override;
};

}  // namespace Quorvane
