/*
 * Builds the theme's pictures, meters and small compound widgets by chaining calls on `Made`
 * handles. Plain images start in `MakeImage`; compound pieces start from a box or a row, put an
 * icon, a skin or a `Number` into it, and return handles to the parts that the caller sets later.
 * Larger pieces restyle smaller ones, so a change to `Amount` also reaches `Purse`, and one to
 * `ProgressBar` reaches `Gauge`.
 */
#include "ui/theme/Displays.h"

#include <algorithm>

#include "ui/theme/Containers.h"

namespace Quorvane::Theme {
namespace {

// The angle comes from the clock and not from adding up frames, so the frame rate doesn't matter
// and all spinners turn in step. At 2 seconds it is -540, which `fmod` brings to -180; wrapping as
// a double keeps the float exact enough after a long run.
class Turning : public Widget {
    void OnFrame() override {
        constexpr double degreesPerSecond = -270;
        GetRect().SetAngle(static_cast<float>(std::fmod(GetEngine().Time().realNow * degreesPerSecond, 360)));
    }
};

Made<Image> MakeImage(Parent parent, Sprite sprite) {
    // The node takes its name from the sprite, so this has to come before the sprite is moved
    // away.
    auto& image = Box(parent, sprite ? sprite.name : "Image").With<Image>();
    image.SetSprite(std::move(sprite));
    return image;
}

}  // namespace

Made<Image> Icon(Parent parent, Sprite sprite, float size) {
    return Picture(parent, std::move(sprite)).Size(size, size);
}

Made<Image> Picture(Parent parent, Sprite sprite) {
    const auto picture = MakeImage(parent, std::move(sprite));
    picture->preserveAspect = true;
    return picture;
}

Made<Image> Skin(Parent parent, Sprite sprite) {
    return MakeImage(parent, std::move(sprite)).Stretch();
}

Made<Image> Wash(Parent parent, Color color) {
    const auto wash = Skin(parent, {}).Named("Wash").Tint(color);
    wash->solid = true;
    return wash;
}

Made<Image> Divider(Parent parent) {
    return MakeImage(parent, "rule").Height(2).Fill().Tint(Colors::White.WithAlpha(0.7f));
}

Made<Image> Spinner(Parent parent, float size) {
    const auto spinner = Icon(parent, "wheel", size).Tint(Colors::Brass);
    spinner.With<Turning>();
    return spinner;
}

AmountParts Amount(Parent parent, Sprite icon, float iconSize) {
    const auto row = Row(parent).Named("Amount").Gap(Space::Tight);
    // Braced values are evaluated from left to right, which puts the icon before the number in the
    // row.
    return {*row, Icon(row, std::move(icon), iconSize), Number(row).FontSize(iconSize * 0.72f)};
}

AmountParts Purse(Parent parent, Sprite icon) {
    const auto purse = Amount(parent, std::move(icon)).Background("inset").Pad({10, 6, 18, 6}).MinWidth(180);
    // The text takes the spare room of the 180 units and aligns right, so figures end at the same
    // edge however long they are.
    Made<Text>(*purse.text).Flex().Right();
    return purse;
}

AmountParts RewardTile(Parent parent, Sprite icon) {
    return AsRewardTile(*Box(parent, "Reward"), std::move(icon));
}

AmountParts AsRewardTile(Node& node, Sprite icon) {
    const auto tile = AsCard(node).Size(168, 176).Justify(Align::Center);
    return {node, Icon(tile, std::move(icon), 92), Number(tile)};
}

StatParts StatRow(Parent parent, std::string_view key, Sprite icon) {
    const auto row = Row(parent).Named("Stat").Gap(12);
    // Without an icon no node is added, so the label starts at the row's edge with no gap before
    // it.
    if (icon) Icon(row, std::move(icon), 36);
    const auto label = Label(row, key).Tint(Colors::Muted).Flex();
    return {*row, label, Number(row)};
}

BarParts ProgressBar(Parent parent, Color color, float height) {
    const auto bar = Box(parent, "Bar").Background("inset").Height(height).MinWidth(120);
    // The margin shrinks with thin bars: a height of 16 gives 2, while 28 would give 3.5 and is
    // held at 3.
    const auto fill = Skin(bar, "bar_fill").Stretch(std::min(3.0f, height / 8)).Tint(color);
    return {*bar, fill, Number(bar).FontSize(height * 0.8f).Tint(Colors::White).Outlined()};
}

BarParts ProgressRing(Parent parent, Color color, float size) {
    // The same sprite serves twice: dimmed as the track, and tinted as the part that fills.
    const auto ring = Box(parent, "Ring").Background("ring").Tint(Colors::Night.WithAlpha(0.7f)).Size(size, size);
    const auto fill = Skin(ring, "ring").Tint(color);
    fill->fillMethod = FillMethod::Radial;
    return {*ring, fill, Number(ring).FontSize(size * 0.34f).Stretch(size * 0.12f)};
}

Made<Platform::Slider> Gauge(Parent parent, Color color, float height) {
    const auto bar = ProgressBar(parent, color, height);
    auto& slider = bar.With<Platform::Slider>();
    // Disabled, the slider ignores the pointer; it is there to pass its value on to the bar's
    // fill.
    slider.SetComponentEnabled(false);
    slider.fill = bar.fill;
    slider.SetValueWithoutNotify(0);
    return slider;
}

BadgeParts Badge(Parent parent, std::string_view key, Color color) {
    const auto badge = Row(parent).Named("Badge").Background("pill").Tint(color.Scaled(0.85f));
    // The least width equals the height, so a single digit gets a mark as wide as it is tall, and
    // longer words widen it.
    badge.At(Anchor::TopRight, {10, 10}).Pad({10, 0}).Height(36).MinWidth(36);
    return {*badge, Heading(badge, key).FontSize(24).Tint(Colors::White)};
}

Made<Node> KeyHint(Parent parent, std::string keyName) {
    const auto cap = Row(parent).Named("KeyHint").Background("keycap").Pad({9, 0, 9, 4});
    Number(cap, std::move(keyName)).FontSize(22).Tint(Colors::Ink);
    return cap.Height(36).MinWidth(36).AlignSelf(Align::Center);
}

}  // namespace Quorvane::Theme
