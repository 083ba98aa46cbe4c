/*
 * Builds the three gauges that the control panels place: a speedometer, a rudder dial and a wind
 * dial. Each function makes the pictures, adds the gauge component to the outer node and gives it
 * references to the parts it moves or tints. The outer node is returned without a position, which
 * is left to the caller. The speedometer is put together by three helpers that share one column,
 * and their order matters where one reads what was set before it.
 */
#include "ui/battle_hud/Gauges.h"
#include "ui/battle_hud/HudKit.h"
#include "ui/battle_hud/controls/ControlLayouts.h"

namespace Quorvane {
namespace {

using namespace Theme;

void LaySpeedBar(UISpeedometerFancy& gauge, Parent column) {
    // The column is 148 - 14 - 14 = 120 wide, and 96 of that is kept free on the right, so the bar
    // is 24 wide. The scales at 27 and the icons at 36 stand in the free part.
    const auto bar = Box(column, "Bar").Stretch({0, 0, 96, 0}).Background("inset");
    gauge.speedSlider = bar.With<Platform::Slider>();
    // With its component off, the slider serves as a bar to read and not as a control to drag.
    gauge.speedSlider->SetComponentEnabled(false);
    gauge.speedSlider->fill = Hud::Fill(bar, Colors::Sails).Stretch(3);

    const auto boost = Hud::Fill(bar, Colors::Good).Stretch({3, 3, 3, 0});
    // The boost covers only the top quarter of the bar's height, above the 0.75 mark.
    boost.GetRect().SetAnchors({0, 0.75f}, {1, 1});
    gauge.windBoostFillerToColor = boost;
    gauge.speedSlider->fill->fillMethod = boost->fillMethod = FillMethod::Vertical;
}

void LayScales(UISpeedometerFancy& gauge, Parent column) {
    auto& scales = Box(column, "Scales").With<UISpeedometerScalesContainer>();
    // Both strips start with no height and from opposite ends, the main one at the bottom and the
    // wind one at the top.
    scales.mainScale = Hud::Fill(scales, Colors::Brass).Size(4, 0).At(Anchor::BottomLeft, {27, 0});
    scales.windScale = Hud::Fill(scales, Colors::Muted).Size(4, 0).At(Anchor::TopLeft, {27, 0});
    gauge.windBoostScaleToColor = scales.windScale;

    auto& icons = Box(column, "Gears").With<UISpeedometerIconsContainer>();
    // The order matters: the first four icons stand at the index of their gear, and the wind icon
    // must stay last because `back()` picks it out below.
    for (const char* name : {"hud_gear_0", "hud_gear_1", "hud_gear_2", "hud_gear_3", "wind"}) {
        const auto icon = Icon(icons, name, 30).At(Anchor::BottomLeft, {36, 0});
        icon.GetRect().SetPivot(Anchor::Left);
        icons.SpeedGearImages.emplace_back(icon);
    }
    gauge.windIcon = icons.SpeedGearImages.back();
}

void LayBoostMarks(UISpeedometerFancy& gauge, Parent column) {
    auto& marks = Box(column, "Boosts").With<UIWindIndicators>();
    marks.wind = Icon(marks, "sail", 36).At(Anchor::TopRight, {0, 16});
    marks.mistral = Icon(marks, "speedBuff", 40).At(Anchor::TopRight, {0, -28});
    marks.windBoostActive = gauge.windBoostActive;
    marks.windBoostDisabled = gauge.windBoostDisabled;
}

}  // namespace

Node& AddSpeedometer(Node& parent, float height) {
    const auto plate = Box(parent, "Speedometer").Size(148, height).Background("plate");
    auto& gauge = plate.With<UISpeedometerFancy>();
    // `LayBoostMarks` copies these two colours into its marks, so they have to be set before it
    // runs.
    gauge.windBoostActive = Colors::Good;
    gauge.windBoostDisabled = Colors::Muted;

    const auto column = Box(plate, "Column").Stretch({14, 24, 14, 58});
    LaySpeedBar(gauge, column);
    LayScales(gauge, column);
    LayBoostMarks(gauge, column);
    gauge.speedValueText = Number(plate).Named("Speed").FontSize(26).At(Anchor::Bottom, {0, 4});
    return *plate;
}

Node& AddRollometer(Node& parent) {
    const auto dial = Box(parent, "Rollometer").Size(104, 84).Background("hud_rudder_scale");
    const auto needle = Box(dial, "Needle").Size(8, 64).At(Anchor::Bottom, {0, 10}).Background("pill");
    dial.With<UIRollometer>().RollingContainer = needle.Tint(Colors::Gold).GetRect();
    return *dial;
}

Node& AddWindDial(Node& parent) {
    const auto dial = Box(parent, "Wind").Size(84, 84).Background("circle").Tint(Colors::Night.WithAlpha(0.68f));
    auto& gauge = dial.With<UIWindDirectionIndicator>();
    gauge.canvasGroup = dial.With<CanvasGroup>();
    gauge.coloringImage = Icon(dial, "hud_wind_arrow", 64).At(Anchor::Center);
    // The arrow is both what is tinted and what turns, so the round plate behind it stays still.
    gauge.rotatingContainer = gauge.coloringImage->GetRect();
    gauge.colorWindActive = Colors::Good;
    gauge.colorWindDisabled = Colors::Parchment;
    return *dial;
}

}  // namespace Quorvane
