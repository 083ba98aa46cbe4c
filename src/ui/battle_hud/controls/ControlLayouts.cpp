/*
 * Builds the widgets of the four control panels and stores references to them in the scheme, whose
 * own code then works through them. A `Lay` makes a group for speed and a group for steering, and
 * fills them with the helpers above it, which the panels share. The button schemes follow these
 * references in `OnCreate`, so `Lay` has to come first. The gauges are the exception: they are
 * added to the groups but not stored in the scheme. Positions are mostly offsets from the bottom
 * left corner, worked out from a few shared constants, so moving one constant shifts several
 * controls together.
 */
#include "ui/battle_hud/controls/ControlLayouts.h"

#include "ui/battle_hud/HudKit.h"

namespace Quorvane {
namespace {

using namespace Theme;

constexpr float ButtonSize = 104;
/// The middle of the rudder controls, from the screen's left edge, and their lower edge.
constexpr float HelmCentre = 204;
constexpr float Baseline = 40;
constexpr float ThrottleBottom = 230;
constexpr float ThrottleHeight = 230;
constexpr float GearMarkSize = 64;

/// The buttons lie as their keys do. `column` counts from the middle one.
Ref<PointHandlerButton> AddHeldButton(Parent group, Sprite icon, int column, int row = 0) {
    // Half the button's size is taken off because the position is that of its lower left corner.
    // Columns -1, 0 and 1 start at 36, 152 and 268, which leaves 12 between buttons 104 wide; row
    // 1 starts at 170, which is 26 above the top of row 0.
    const Vec2 corner{HelmCentre + column * 116.0f - ButtonSize / 2, Baseline + row * 130.0f};
    const auto disc = Box(group, icon.name + "Button").Background("button_round").Size(ButtonSize, ButtonSize);
    Picture(disc, std::move(icon)).Stretch(24).Tint(Colors::Parchment);
    return disc.At(Anchor::BottomLeft, corner).With<PointHandlerButton>();
}

void LayRudderButtons(Parent group, Ref<PointHandlerButton>& left, Ref<PointHandlerButton>& right) {
    left = AddHeldButton(group, "chevron_left", -1);
    right = AddHeldButton(group, "chevron_right", 1);
    Hud::Shortcut(*left, "A");
    Hud::Shortcut(*right, "D");
}

// The buttons go back through references, so that panels whose fields have different names can
// share this: `speedUp` in one is `speedUpButton` in the other.
void LayGearButtons(Parent group, Ref<PointHandlerButton>& up, Ref<PointHandlerButton>& down) {
    up = AddHeldButton(group, "chevron_up", 0, 1);
    down = AddHeldButton(group, "chevron_down", 0);
    Hud::Shortcut(*up, "W");
    Hud::Shortcut(*down, "S");
}

/// For each gear, a mast with that many sails set.
SpeedImageController& AddGearMarks(Parent group, Vec2 corner) {
    const auto box = Box(group, "Gear").Size(GearMarkSize, GearMarkSize).At(Anchor::BottomLeft, corner);
    auto& marks = box.With<SpeedImageController>();
    // The marks lie on top of each other in one box, and a mark's place in the list is its gear.
    // They must be added in rising order; `SetSpeed(0)` then starts the box on the mark for gear
    // 0.
    for (int gear = 0; gear <= 3; ++gear) {
        const auto mark = Plate(box).Stretch();
        Icon(mark, "hud_gear_" + std::to_string(gear), 48).At(Anchor::Center);
        marks.speedIndicatorElement.emplace_back(mark);
    }
    marks.SetSpeed(0);
    return marks;
}

void LayThrottle(BattleInputWithSlider& scheme, Node& group) {
    // The box is 60 taller than the rail, 30 at each end, which leaves the handle room at the top
    // and bottom gears. It starts at 200, so the rail inside it runs from 230 to 460.
    const auto box = Box(group, "Throttle").Size(96, ThrottleHeight + 60);
    box.At(Anchor::BottomLeft, {Space::Edge, ThrottleBottom - 30});
    const auto rail = Box(box, "Rail").Stretch({38, 30}).Background("inset");

    auto& slider = box.With<Platform::Slider>();
    // These limits match the gears 0 to 3. Whole numbers make the slider stop at a gear and never
    // between two.
    slider.maxValue = 3;
    slider.wholeNumbers = slider.vertical = true;
    slider.fill = Hud::Fill(rail, Colors::Gold).Stretch(4);
    slider.fill->fillMethod = FillMethod::Vertical;
    const auto handle = Icon(rail, "button_round_primary", 64).At(Anchor::Center);
    Icon(handle, "sail", 36).At(Anchor::Center).Tint(Colors::Ink);
    slider.handle = handle.GetRect();

    for (const auto& [key, step] : {std::pair{Key::W, 1.0f}, std::pair{Key::S, -1.0f}}) {
        // The keys move the slider itself, so a key press reaches the scheme through
        // `ValueChanged`, just as a drag does. `step` is captured by value because the pair it
        // comes from is gone once the loop ends.
        Hud::AddKey(slider, key).Pressed.Add(slider, [&slider, step] { slider.SetValue(slider.Value() + step); });
    }
    Hud::ShowKey(box, "W").At(Anchor::Top, {0, 42});
    Hud::ShowKey(box, "S").At(Anchor::Bottom, {0, -42});

    scheme.slider = slider;
    scheme.speedImageController = AddGearMarks(group, {Space::Edge, ThrottleBottom + ThrottleHeight + 84});
}

/// Each panel finds its gauges by itself.
void LayGauges(Node& moveGroup, Vec2 corner) {
    RectTransform::Of(AddSpeedometer(moveGroup, ThrottleHeight + 40)).Pin(Anchor::BottomLeft, corner);
    // The speedometer is 148 wide, so an offset of 160 leaves a gap of 12 between it and the wind
    // dial.
    RectTransform::Of(AddWindDial(moveGroup)).Pin(Anchor::BottomLeft, corner + Vec2(160, 0));
}

/// A key drags the wheel all the way over in one movement.
HotKey& BindWheelKey(UIDragHandler& wheel, Key key, float direction) {
    HotKey& hotKey = Hud::BindKey(wheel, key);
    hotKey.Pressed.Add(wheel, [&wheel, direction] {
        const Vec2 travel{direction * wheel.Rect().width, 0};
        wheel.OnBeginDrag({});
        wheel.OnDrag({.position = travel, .delta = travel});
    });
    return hotKey;
}

}  // namespace

void Lay(BattleInputClassic& scheme, Node& root) {
    const auto move = Box(root, MoveGroupName);
    LayGearButtons(move, scheme.speedUp, scheme.speedDown);
    // Half the mark's size is taken off to centre it over the gear buttons: 204 - 32 = 172. The
    // upper button ends at 170 + 104 = 274, so the mark stands 14 above it.
    scheme.speedImageController = AddGearMarks(move, {HelmCentre - GearMarkSize / 2, 288});
    const auto steer = Box(root, SteerGroupName);
    LayRudderButtons(steer, scheme.leftTurn, scheme.rightTurn);
}

void Lay(BattleInputExperimental& scheme, Node& root) {
    const auto move = Box(root, MoveGroupName);
    LayGearButtons(move, scheme.speedUpButton, scheme.speedDownButton);
    scheme.speedIndicator = AddGearMarks(move, {HelmCentre - GearMarkSize / 2, 288});
    LayGauges(*move, {Space::Edge, 368});

    const auto steer = Box(root, SteerGroupName);
    LayRudderButtons(steer, scheme.turnLeftButton, scheme.turnRightButton);
    RectTransform::Of(AddRollometer(*steer)).Pin(Anchor::BottomLeft, {Space::Edge, 170});
}

void Lay(BattleInputHybrid& scheme, Node& root) {
    const auto move = Box(root, MoveGroupName);
    LayThrottle(scheme, *move);
    LayGauges(*move, {136, ThrottleBottom - 10});

    const auto steer = Box(root, SteerGroupName);
    LayRudderButtons(steer, scheme.leftTurn, scheme.rightTurn);
    // The rollometer fits between the rudder buttons. It is 104 wide and runs from 152 to 256,
    // which is 12 from the left button's edge at 140 and 12 from the right one's at 268. At 84
    // high from 50, its middle is at 92, level with theirs.
    RectTransform::Of(AddRollometer(*steer)).Pin(Anchor::BottomLeft, {HelmCentre - 52, Baseline + 10});
}

void Lay(BattleInputSteering& scheme, Node& root) {
    const auto move = Box(root, MoveGroupName);
    LayThrottle(scheme, *move);
    LayGauges(*move, {136, ThrottleBottom - 10});

    const auto steer = Box(root, SteerGroupName);
    const auto area = Box(steer, "Wheel").Size(150, 170).At(Anchor::BottomLeft, {HelmCentre - 65, 24});
    Icon(area, "circle", 176).At(Anchor::Center).Tint(Colors::Night.WithAlpha(0.6f));
    const auto wheel = Box(area, "Turning").Size(164, 164).At(Anchor::Center);
    // Both looks are children of the node that turns, so swapping them keeps the wheel's angle.
    // The touched look starts hidden, as nobody holds the wheel yet.
    scheme.nonActive = Picture(wheel, "wheel").Tint(Colors::Brass).GetNode();
    scheme.active = Picture(wheel, "wheel").Tint(Colors::Gold).Hidden().GetNode();
    scheme.rotate = wheel.GetRect();
    scheme.dragHandler = area.With<UIDragHandler>();

    BindWheelKey(*scheme.dragHandler, Key::A, -1);
    BindWheelKey(*scheme.dragHandler, Key::D, 1);
    Hud::ShowKey(area, "A").At(Anchor::BottomLeft, {-44, 0});
    Hud::ShowKey(area, "D").At(Anchor::BottomRight, {44, 0});
    RectTransform::Of(AddRollometer(*steer)).Pin(Anchor::BottomLeft, {310, 126});
}

}  // namespace Quorvane
