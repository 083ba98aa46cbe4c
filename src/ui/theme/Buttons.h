#pragma once

#include <string_view>

#include "ui/theme/Containers.h"

// Each of these makes a plain button, or one of the class given: `Theme::PrimaryButton<Tapper>(row, "buy")`.
namespace Quorvane::Theme {

/// `Primary` is the gold of a screen's one main action.
enum class Look { Plain, Primary, Positive, Danger };

struct ButtonOptions {
    /// Shown before the label. A one-coloured icon takes the label's colour.
    Sprite icon;
    Look look = Look::Plain;
    /// For cards and list rows.
    bool small = false;
};

/// A button with a currency's icon and a price after its label.
template <class B>
struct PriceParts : Adjustable<B, PriceParts<B>> {
    Ref<Image> icon;
    Ref<Text> price;
};

template <class B>
struct IconButtonParts : Adjustable<B, IconButtonParts<B>> {
    Ref<Image> icon;
};

namespace Detail {
void DressButton(Platform::Button& button, std::string_view key, const ButtonOptions& options);
std::pair<Ref<Image>, Ref<Text>> DressPrice(Platform::Button& button, std::string_view key,
                                            const ButtonOptions& options);
Ref<Image> DressRound(Platform::Button& button, Sprite icon, float size, Look look);
Ref<Image> DressMenu(Platform::Button& button, Sprite icon, std::string_view key);
void DressLink(Platform::Button& button, std::string_view key);
/// Tints the icon when it is a one-coloured one.
void TintGlyph(Image& icon, Color color);
}  // namespace Detail

/// As wide as its label needs; `Fill`, `Flex` or `Width` make it wider. The text is the button's `label`.
template <class B = Platform::Button>
Made<B> Button(Parent parent, std::string_view key = {}, const ButtonOptions& options = {}) {
    B& button = Box(parent, "Button").With<B>();
    Detail::DressButton(button, key, options);
    return button;
}

template <class B = Platform::Button>
Made<B> PrimaryButton(Parent parent, std::string_view key = {}, Sprite icon = {}) {
    return Button<B>(parent, key, {.icon = std::move(icon), .look = Look::Primary});
}

/// `options.icon` is the currency. Without a key it shows the price alone.
template <class B = Platform::Button>
PriceParts<B> PriceButton(Parent parent, std::string_view key, const ButtonOptions& options) {
    B& button = Box(parent, "PriceButton").With<B>();
    const auto [icon, price] = Detail::DressPrice(button, key, options);
    return {button, icon, price};
}

/// Round, with an icon alone: "close", "back", "settings".
template <class B = Platform::Button>
IconButtonParts<B> IconButton(Parent parent, Sprite icon, float size = 80, Look look = Look::Plain) {
    B& button = Box(parent, icon.name + "Button").With<B>();
    return {button, Detail::DressRound(button, std::move(icon), size, look)};
}

/// A round icon with its name under it, for use over the scene.
template <class B = Platform::Button>
IconButtonParts<B> MenuButton(Parent parent, Sprite icon, std::string_view key) {
    B& button = Box(parent, icon.name + "Button").With<B>();
    return {button, Detail::DressMenu(button, std::move(icon), key)};
}

/// Underlined text.
template <class B = Platform::Button>
Made<B> LinkButton(Parent parent, std::string_view key) {
    B& button = Box(parent, "Link").With<B>();
    Detail::DressLink(button, key);
    return button;
}

/// A card that can be pressed as a whole. Put its content in it.
template <class B = Platform::Button>
Made<B> CardButton(Parent parent) {
    return Card(parent).With<B>();
}

/// An unseen button over the whole parent, outside its layout.
template <class B = Platform::Button>
Made<B> HitArea(Parent parent) {
    return Box(parent, "HitArea").Stretch().With<B>();
}

}  // namespace Quorvane::Theme
