#pragma once

#include <vector>

#include "base/Reactive.h"
#include "core/components/BaseObj.h"
#include "platform/widgets/AllWidgets.h"

namespace Quorvane {

// The gauges know nothing of the ship: she writes their properties every frame, and they redraw when one changes.

/// A needle that leans with the rudder.
class UIRollometer : public Component {
public:
    Ref<RectTransform> RollingContainer;  // Set by the layout.
    /// The needle's angle at hard to port, and at hard to starboard.
    float minAngle = 31.2f, maxAngle = -31.2f;

    ReactiveProperty<float> turnProperty;

    void TurnReactor(float turnValue);

private:
    void OnStart() override;
};

/// A dial that shows where the wind blows, with the bow at its top. It is hidden in a calm.
class UIWindDirectionIndicator : public Component {
public:
    // Set by the layout.
    Ref<RectTransform> rotatingContainer;
    Ref<Image> coloringImage;
    Ref<CanvasGroup> canvasGroup;
    Color colorWindActive{0, 1, 0}, colorWindDisabled{1, 1, 1};
    float windAngleColorThreshold = 90;

    /// Degrees from the wind's direction to the bow.
    ReactiveProperty<float> relativeWindAngle;
    ReactiveProperty<bool> windActive;

private:
    void OnStart() override;
};

/// The two marks of what drives a ship beyond her gears: a following wind, and the speed boost.
class UIWindIndicators : public BaseObj {
public:
    // Set by the layout.
    Ref<Image> wind, mistral;
    float windDotMinThreshold = 0.5f, windDotMaxThreshold = 1;
    Color windBoostActive{0, 1, 0}, windBoostDisabled{1, 1, 1};

    void SetRelativeWind(float windRelativeDot, bool windActive);
    void SetMistral(bool active) { mistral->GetNode().SetActive(active); }
    void EnableMistral(float duration);

private:
    void OnCreate() override;
};

/// The gear icons beside the speedometer's bar. The last one marks its top.
class UISpeedometerIconsContainer : public Widget {
public:
    std::vector<Ref<Image>> SpeedGearImages;  // Set by the layout.

    void SetupIcons(float gearStepNormalized);
};

/// The speedometer's two scales: the range of the gears, and that of the wind above it.
class UISpeedometerScalesContainer : public Widget {
public:
    Ref<Image> mainScale, windScale;  // Set by the layout.

    void SetupScales(float gearStepNormalized);
};

/// The ship's speed on a bar whose lower three quarters are what her sails give, and whose top is wind and boost.
class UISpeedometerFancy : public Component {
public:
    // Set by the layout. The first three are looked for among the children when it leaves them empty.
    Ref<UIWindIndicators> windIndicators;
    Ref<UISpeedometerIconsContainer> iconsContainer;
    Ref<UISpeedometerScalesContainer> scalesContainer;
    Ref<Text> speedValueText;
    Ref<Slider> speedSlider;
    Ref<Image> windBoostFillerToColor, windBoostScaleToColor, windIcon;
    Color windBoostActive{0, 1, 0}, windBoostDisabled{1, 1, 1};

    /// The dot product of the wind's direction and the ship's.
    ReactiveProperty<float> relativeWindDot;
    ReactiveProperty<bool> windActive;
    /// The speed boost is running.
    ReactiveProperty<bool> mistralActive;
    ReactiveProperty<float> currentSpeedIndex;
    ReactiveProperty<int> currentGearIndex;
    ReactiveProperty<float> currentSpeedValue;
    ReactiveProperty<float> maxGearedSpeedValue{1};
    ReactiveProperty<float> maxBoostedSpeedValue{2};
    /// The share of the bar that one gear takes.
    ReactiveProperty<float> gearStepNormalized{0.3f};

    void UpdateLocalization();
    void UpdateIndicatorsBySpeed();

private:
    void OnStart() override;
    void OnPhysicsStep() override { UpdateIndicatorsBySpeed(); }
    void ShowWindBoost(float dot);
    void ShowGear(int gear);

    std::string _locSpeedUnits = "m/s";
};

}  // namespace Quorvane
