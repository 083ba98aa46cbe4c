/*
 * Builds toggles, sliders and text fields out of the theme's boxes and displays, and links the
 * parts to the platform's components. A toggle gets an `onContent` node that starts hidden, so it
 * looks off at first. Tabs, choices and card toggles also join a `ToggleGroup` found above them,
 * which therefore has to exist before they are made. A slider gets a fill and a handle inside a
 * travel area, and an input field gets its texts, caret and selection.
 */
#include "ui/theme/Controls.h"

#include "ui/theme/Buttons.h"
#include "ui/theme/Displays.h"

namespace Quorvane::Theme {
namespace {

constexpr float ControlHeight = 56;
constexpr float KnobSize = 44;

Made<Toggle> JoinGroup(Made<Toggle> toggle) {
    // The search starts at the toggle's own node, so the toggle must already be in the group's
    // tree.
    toggle->SetGroup(toggle.GetNode().FindInParents<ToggleGroup>());
    return toggle;
}

/// A toggle that shows `mark` in a frame before its label.
Made<Toggle> Marked(Parent parent, std::string_view key, Sprite frame, Sprite mark, float markSize) {
    const Made<Toggle> toggle =
        Row(parent).Named("Toggle").Justify(Align::Start).MinHeight(ControlHeight).With<Toggle>();
    // The frame is made before the label, which puts it first in the row.
    const auto box = Box(toggle, "Frame").Background(std::move(frame)).Size(KnobSize, KnobSize);
    toggle->onContent = Icon(box, std::move(mark), markSize).Tint(Colors::Gold).Hidden().GetNode();
    toggle->label = Label(toggle, key);
    return toggle;
}

Node& SwitchFace(Parent parent, Color color, Vec2 knobAnchor) {
    const auto face = Skin(parent, "pill").Tint(color);
    // The knob is 34 wide in a track 44 high, which leaves 5 above and below; the shift of 5 gives
    // the same margin at its end.
    Icon(face, "circle", KnobSize - 10)
        .Tint(Colors::Parchment)
        .At(knobAnchor, {knobAnchor == Anchor::Left ? 5 : -5, 0});
    return face.GetNode();
}

}  // namespace

Made<ToggleGroup> Tabs(Parent parent) {
    return Row(parent).Named("Tabs").Gap(Space::Tight).With<ToggleGroup>();
}

Made<Toggle> Tab(Parent parent, std::string_view key, Sprite icon) {
    const auto face =
        Row(parent).Named("Tab").Background("inset").Pad({Space::Wide, 0}).Gap(10).Height(72).MinWidth(110);
    auto& toggle = face.With<Toggle>();
    // Made before the icon and the label, so that they follow it in the tree.
    toggle.onContent = Skin(face, "tab_on").Hidden().GetNode();
    if (icon) Detail::TintGlyph(*Icon(face, std::move(icon), 40), Colors::Parchment);
    if (!key.empty()) toggle.label = Heading(face, key).FontSize(FontSizes::Body);
    return JoinGroup(toggle);
}

Made<Toggle> Choice(Parent parent, std::string_view key) {
    // Unlike `Checkbox`, which has the same build, a choice belongs to a group.
    return JoinGroup(Marked(parent, key, "button_round", "circle", 22));
}

Made<Toggle> CardToggle(Parent parent) {
    return JoinGroup(AsCardToggle(*Box(parent, "Card")));
}

// Joins no group, since `node` may be a template's root; `CardToggle` adds that step for a card
// made in place.
Made<Toggle> AsCardToggle(Node& node) {
    auto& toggle = AsCard(node).With<Toggle>();
    // The negative inset lets the frame reach 4 beyond the card on each side.
    toggle.onContent = Skin(node, "selection").Stretch(-4).Hidden().GetNode();
    return toggle;
}

Made<Toggle> Checkbox(Parent parent, std::string_view key) {
    return Marked(parent, key, "button", "check", 28);
}

Made<Toggle> Switch(Parent parent, std::string_view key) {
    auto& toggle = Row(parent).Named("Switch").MinHeight(ControlHeight).With<Toggle>();
    toggle.label = Label(toggle, key).Flex();
    const auto track = Box(toggle, "Track").Size(2 * KnobSize, KnobSize);
    // Each state has a whole face of its own. In the track of 88 the knob lies from 5 to 39 when
    // off and from 49 to 83 when on.
    toggle.offContent = SwitchFace(track, Colors::Muted.Scaled(0.4f), Anchor::Left);
    toggle.onContent = SwitchFace(track, Colors::Ally.Scaled(0.75f), Anchor::Right);
    toggle.onContent->SetActive(false);
    return toggle;
}

Made<Platform::Slider> Slider(Parent parent) {
    auto& slider = Box(parent, "Slider").Height(ControlHeight).MinWidth(260).With<Platform::Slider>();
    // Half a knob, 22, is kept free at each end, so a handle centred on an end of the travel stays
    // inside the slider. At the least width of 260 the travel is 216.
    const auto travel = Box(slider, "Travel").Stretch({KnobSize / 2, 0});
    slider.fill = ProgressBar(travel, Colors::Gold, 20).fill;
    slider.handle = Icon(travel, "button_round_primary", KnobSize).GetRect();
    // Comes after fill and handle are set, so that they can take up the value, and tells no
    // listener.
    slider.SetValueWithoutNotify(0);
    return slider;
}

SteppedSliderParts SteppedSlider(Parent parent, std::initializer_list<std::string_view> keys) {
    // The slider is the whole column, so that its names take a press. Its bar starts and ends as a plain slider's
    // does, so that the sliders of one window line up; the first name lies under its start, the last under its end.
    const auto column = Column(parent).Named("SteppedSlider").Gap(0).MinWidth(260);
    auto& slider = column.With<Platform::Slider>();
    // Three keys give the values 0, 1 and 2. Fewer than two keys still give a maximum of 1, so the
    // range is never empty.
    slider.maxValue = static_cast<float>(std::max<std::size_t>(keys.size(), 2) - 1);
    slider.wholeNumbers = true;
    const auto bar = Box(column, "Bar").Height(ControlHeight);
    const auto travel = Box(bar, "Travel").Stretch({KnobSize / 2, 0});
    slider.fill = ProgressBar(travel, Colors::Gold, 20).fill;
    slider.handle = Icon(travel, "button_round_primary", KnobSize).GetRect();
    const auto stops = Row(column).Named("Stops").Gap(0);
    // The names are toggles themselves; without this they would take the press instead of the
    // slider behind them.
    stops.With<CanvasGroup>().blocksRaycasts = false;
    // Without keys this wraps round, but then the loop does not run.
    const std::size_t last = keys.size() - 1;
    std::size_t index = 0;
    for (const std::string_view key : keys) {
        // With three equal shares in a width of 300, the middle name is centred at 150, halfway
        // along the travel from 22 to 278. The first name's frame, 44 wide, has its centre at 22,
        // right under the first stop. A single key counts as the first.
        const Align align = index == 0 ? Align::Start : index == last ? Align::End : Align::Center;
        Choice(stops, key).Flex().Justify(align);
        ++index;
    }
    slider.SetValueWithoutNotify(0);
    return {slider, stops};
}

Made<InputField> TextInput(Parent parent, const InputOptions& options) {
    constexpr float lineHeight = FontSizes::Body * 1.25f;
    // The padding is counted twice, for top and bottom, and matches the inset of the texts below.
    // Change the two together, or the lines no longer fit.
    const float height = static_cast<float>(options.lines) * lineHeight + 2 * Space::Normal;
    auto& field = Box(parent, "Input").Background("inset").Height(height).MinWidth(360).With<InputField>();
    Skin(field, "outline").Tint(Colors::Brass.WithAlpha(0.45f));
    // Set before `addText` runs, as that reads it to decide on wrapping.
    field.multiline = options.lines > 1;
    field.characterLimit = options.characterLimit;
    field.password = options.password;

    const auto addText = [&](std::string_view key) {
        const auto text = Label(field, key).Stretch({20, Space::Normal}).Wrapped(field.multiline);
        text->style.verticalAlign = Align::Start;
        return text;
    };
    field.placeholder = addText(options.placeholderKey).Tint(Colors::Muted.WithAlpha(0.6f)).GetNode();
    // What the player types is shown as it is, not read as markup.
    field.textView = addText({}).WithoutMarkup();
    // Caret and selection are children of the text, so they are placed relative to it and move
    // along with it.
    field.caret = Wash(field.textView, Colors::Gold).Size(3, FontSizes::Body).Hidden().GetRect();
    field.caret->SetPivot({0, 0.18f});
    field.selection = Wash(field.textView, Colors::Gold.WithAlpha(0.35f)).Size(0, FontSizes::Body).Hidden().GetRect();
    // A pivot of 0 across keeps the left edge in place as the selection widens from 0. The height
    // is the same as the caret's, which keeps the two level.
    field.selection->SetPivot({0, 0.18f});
    return field;
}

}  // namespace Quorvane::Theme
