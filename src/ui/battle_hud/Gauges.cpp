/*
 * Turns values written from outside into the angles, colours, heights and text of the battle
 * gauges. Each OnStart only subscribes handlers to reactive properties, and the handlers do the
 * drawing. The speedometer works in two ways: gear, wind dot, boost and gear step redraw when they
 * change, while its slider, boost filler and wind mark are recomputed in every physics step from
 * the properties' current values.
 */
#include "ui/battle_hud/Gauges.h"

#include "core/boot/Boot.h"
#include "core/localization/Localization.h"
#include "ui/battle_hud/HudHelpers.h"

namespace Quorvane {
namespace {

constexpr int GearCount = 4;
/// The share of the speedometer's bar that the sails alone can fill.
constexpr float GearedShare = 0.75f;

}  // namespace

void UIRollometer::OnStart() {
    turnProperty.Add(*this, [this](float turn) { TurnReactor(turn); });
}

void UIRollometer::TurnReactor(float turnValue) {
    // Shifts a turn of -1 to 1 into a share of 0 to 1. With the default angles, -1 gives 31.2, 0
    // gives a share of 0.5 and so an upright needle, and 1 gives -31.2.
    RollingContainer->SetAngle(Math::LerpAngle(minAngle, maxAngle, (turnValue + 1) / 2));
}

void UIWindDirectionIndicator::OnStart() {
    relativeWindAngle.Add(*this, [this](float angle) {
        rotatingContainer->SetAngle(angle);
        // The sign is dropped so that both sides colour alike: with a threshold of 90, -60 and 60
        // are active, while exactly 90 is not.
        coloringImage->SetColor(std::abs(angle) < windAngleColorThreshold ? colorWindActive : colorWindDisabled);
    });
    windActive.Add(*this, [this](bool blows) { canvasGroup->alpha = blows ? 1 : 0; });
}

void UIWindIndicators::OnCreate() {
    SetVisible(wind, false);
    SetVisible(mistral, false);
}

void UIWindIndicators::SetRelativeWind(float windRelativeDot, bool windActive) {
    SetVisible(wind, windActive);
    const float boost = Math::InverseLerp(windDotMinThreshold, windDotMaxThreshold, windRelativeDot);
    wind->SetColor(Math::Lerp(windBoostDisabled, windBoostActive, boost));
}

void UIWindIndicators::EnableMistral(float duration) {
    SetMistral(true);
    Boot::WaitTime(duration, *this, [this] { SetMistral(false); });
}

void UISpeedometerIconsContainer::SetupIcons(float gearStepNormalized) {
    const float height = GetRect().Size().y;
    for (size_t i = 0; i < SpeedGearImages.size(); ++i) {
        // The last icon ignores the step and sits at the full height. Four icons with a step of
        // 0.3 stand at 0, 0.3, 0.6 and 1.
        const float share = i + 1 == SpeedGearImages.size() ? 1 : gearStepNormalized * static_cast<float>(i);
        RectTransform& icon = SpeedGearImages[i]->GetRect();
        icon.SetAnchoredPosition({icon.AnchoredPosition().x, height * share});
    }
}

void UISpeedometerScalesContainer::SetupScales(float gearStepNormalized) {
    const float height = GetRect().Size().y;
    // Four gears have three steps between them. At a height of 200 and a step of 0.25 the main
    // scale gets 150 and the wind scale the remaining 50.
    const float geared = gearStepNormalized * (GearCount - 1) * height;
    mainScale->GetRect().SetHeight(geared);
    windScale->GetRect().SetHeight(height - geared);
}

void UISpeedometerFancy::OnStart() {
    // These lookups come before the subscriptions because the handlers below use the three
    // references unchecked.
    FindWhenEmpty(windIndicators, GetNode(), Search::ActiveOnly);
    FindWhenEmpty(iconsContainer, GetNode());
    FindWhenEmpty(scalesContainer, GetNode());
    UpdateLocalization();
    Boot::Localization().OnChanged.Add(*this, [this] { UpdateLocalization(); });

    currentSpeedValue.Add(
        *this, [this](float speed) { speedValueText->SetText(Format("{0:F1} {1}", speed, _locSpeedUnits)); });
    mistralActive.Add(*this, [this](bool active) { windIndicators->SetMistral(active); });
    relativeWindDot.Add(*this, [this](float dot) { ShowWindBoost(dot); });
    currentGearIndex.Add(*this, [this](int gear) { ShowGear(gear); });
    gearStepNormalized.Add(*this, [this](float step) {
        iconsContainer->SetupIcons(step);
        scalesContainer->SetupScales(step);
    });
}

void UISpeedometerFancy::UpdateLocalization() {
    _locSpeedUnits = Loc("speedometer_units");
}

void UISpeedometerFancy::UpdateIndicatorsBySpeed() {
    windIndicators->SetRelativeWind(relativeWindDot.Value(), windActive.Value());

    const float speed = currentSpeedValue.Value();
    const float geared = Math::InverseLerp(0, maxGearedSpeedValue.Value(), speed);
    const float boosted = Math::InverseLerp(maxGearedSpeedValue.Value(), maxBoostedSpeedValue.Value(), speed);
    // At exactly the highest geared speed, geared is 1 and boosted is 0, which puts the bar at
    // 0.75. Whatever lies above that moves it through the last quarter.
    const float position = geared * GearedShare + boosted * (1 - GearedShare);
    speedSlider->SetValue(Math::Lerp(speedSlider->minValue, speedSlider->maxValue, position));
    windBoostFillerToColor->SetFillAmount(boosted);
}

void UISpeedometerFancy::ShowWindBoost(float dot) {
    const Color color = dot > 0 && windActive.Value() ? windBoostActive : windBoostDisabled;
    for (const auto& image : {windIcon, windBoostFillerToColor, windBoostScaleToColor}) image->SetColor(color);
}

void UISpeedometerFancy::ShowGear(int gear) {
    for (int i = 0; i < GearCount; ++i) {
        // The layout must supply at least GearCount icons, or at() throws. A gear outside 0 to 3
        // leaves them all unlit.
        iconsContainer->SpeedGearImages.at(i)->SetColor(i == gear ? windBoostActive : windBoostDisabled);
    }
}

}  // namespace Quorvane
