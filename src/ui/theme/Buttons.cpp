/*
 * Gives bare button nodes their look: layout, skin, icon and label. The templates in the header
 * make the node and its button component, then call one `Dress` function on it. `DressButton` and
 * `DressPrice` share a face and a label style, while the round and the menu button share a disc.
 * The ink follows from the look, so label and one-coloured icon match.
 */
#include "ui/theme/Buttons.h"

#include "platform/widgets/Sprites.h"
#include "ui/theme/Displays.h"

namespace Quorvane::Theme::Detail {
namespace {

Sprite SkinOf(Look look) {
    switch (look) {
        case Look::Primary: return "button_primary";
        case Look::Positive: return "button_positive";
        case Look::Danger: return "button_danger";
        default: return "button";
    }
}

Color InkOf(Look look) {
    return look == Look::Primary ? Colors::Ink : Colors::Parchment;
}

float IconSizeOf(const ButtonOptions& options) {
    return options.small ? 34 : 44;
}

void DressFace(Platform::Button& button, const ButtonOptions& options) {
    // The skin's lowest strip is its shadow, so the content sits a little high.
    const float side = options.small ? 18 : 32;
    // In a height of 84, the 4 at the bottom puts the content's middle at 40 instead of 42.
    const auto face = AsRow(button.GetNode()).Background(SkinOf(options.look)).Pad({side, 0, side, 4}).Gap(10);
    // The width is a least one, so a long label can widen the button. `AlignSelf` keeps a column,
    // which stretches its items, from stretching it.
    face.Height(options.small ? 62 : 84).MinWidth(options.small ? 130 : 240).AlignSelf(Align::Center);
}

Made<Text> AddLabel(Platform::Button& button, std::string_view key, const ButtonOptions& options) {
    return Heading(button, key).FontSize(options.small ? 27 : 33).Tint(InkOf(options.look));
}

Ref<Image> AddDisc(Made<Node> disc, Sprite icon, float size, Look look) {
    disc.Background(look == Look::Primary ? "button_round_primary" : "button_round").Size(size, size);
    // At a size of 80 the insets are 17.6 at the sides, 16.8 above and 18.4 below: a square of
    // 44.8 that sits 0.8 high.
    const auto picture =
        Picture(disc, std::move(icon)).Stretch({size * 0.22f, size * 0.21f, size * 0.22f, size * 0.23f});
    TintGlyph(*picture, InkOf(look));
    return picture;
}

}  // namespace

void TintGlyph(Image& icon, Color color) {
    // Sprites from other folders keep their own colours, so callers can pass any icon here.
    if (icon.GetEngine().Get<Sprites>().FolderOf(icon.GetSprite()) == "glyphs") icon.SetColor(color);
}

void DressButton(Platform::Button& button, std::string_view key, const ButtonOptions& options) {
    DressFace(button, options);
    if (options.icon) TintGlyph(*Icon(button, options.icon, IconSizeOf(options)), InkOf(options.look));
    button.label = AddLabel(button, key, options);
}

std::pair<Ref<Image>, Ref<Text>> DressPrice(Platform::Button& button, std::string_view key,
                                            const ButtonOptions& options) {
    DressFace(button, options);
    if (!key.empty()) button.label = AddLabel(button, key, options);
    // The braces evaluate from left to right, so the icon comes before the price in the row. The
    // icon is made even without a sprite, as `UIPriceButton` sets one later.
    return {Icon(button, options.icon, IconSizeOf(options)), AddLabel(button, {}, options)};
}

Ref<Image> DressRound(Platform::Button& button, Sprite icon, float size, Look look) {
    return AddDisc(button.GetNode(), std::move(icon), size, look);
}

Ref<Image> DressMenu(Platform::Button& button, Sprite icon, std::string_view key) {
    AsColumn(button.GetNode()).Gap(0).Width(150);
    // The disc gets a box of its own, since the button's node is the column that also holds the
    // name.
    const auto picture = AddDisc(Box(button, "Disc"), std::move(icon), 104, Look::Plain);
    button.label = Heading(button, key).FontSize(FontSizes::Caption).Outlined();
    return picture;
}

void DressLink(Platform::Button& button, std::string_view key) {
    AsColumn(button.GetNode()).Gap(0).Pad(Space::Tight).AlignSelf(Align::Center);
    button.label = Label(button, key).Tint(Colors::Gold);
    Wash(button, Colors::Gold.WithAlpha(0.6f)).Height(2).GetRect().ignoreLayout = false;
}

}  // namespace Quorvane::Theme::Detail
