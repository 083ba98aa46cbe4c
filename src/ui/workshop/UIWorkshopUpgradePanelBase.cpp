/*
 * Fills, labels and empties the two bars of an upgrade panel.
 */
#include "ui/workshop/UIWorkshopUpgradePanelBase.h"

#include "core/localization/Localization.h"
#include "platform/widgets/WidgetTweens.h"

namespace Quorvane {

void UIWorkshopUpgradePanelBase::PlayFillAnimation(Slider& targetSlider, float currentValue, float maxValue,
                                                   float duration, const Curve& animationCurve) {
    // A tween left from an earlier fill would compete with the new one for the slider's value.
    KillTweens(targetSlider);
    // A value of 30 out of 120 fills to 0.25; a maximum of 0 gives an empty bar, not a division by
    // zero.
    TweenSlider(targetSlider, maxValue > 0 ? currentValue / maxValue : 0, duration).SetEase(animationCurve);
}

void UIWorkshopUpgradePanelBase::SetStatName(std::string_view statNameKey) {
    statNameText->SetText(Loc(statNameKey));
}

void UIWorkshopUpgradePanelBase::OnEnable() {
    currentLevelFill->SetValue(0);
    nextLevelFill->SetValue(0);
}

}  // namespace Quorvane
