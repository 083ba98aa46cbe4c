#pragma once

#include <string_view>

#include "ui/theme/Made.h"
#include "ui/theme/Palette.h"

namespace Quorvane::Theme {

// Texts, from the largest down. All are centred but `Label`, and only `Body` and `Caption` wrap.

/// The one big word of a victory or a countdown.
Made<Text> Banner(Parent parent, std::string_view key = {});
Made<Text> Title(Parent parent, std::string_view key = {});
Made<Text> Heading(Parent parent, std::string_view key = {});
Made<Text> Body(Parent parent, std::string_view key = {});
Made<Text> Label(Parent parent, std::string_view key = {});
/// A figure, a time or another short value.
Made<Text> Number(Parent parent, std::string text = {});
Made<Text> Caption(Parent parent, std::string_view key = {});

/// A square picture. One-coloured icons are white: `Tint` them.
Made<Image> Icon(Parent parent, Sprite sprite = {}, float size = 48);
/// A picture in its own proportions, as large as fits. In a layout give it a size, or `Flex` it.
Made<Image> Picture(Parent parent, Sprite sprite = {});
/// A sprite stretched over the parent, outside its layout: a ground, a frame, a glow.
Made<Image> Skin(Parent parent, Sprite sprite);
/// A plain colour over the parent, outside its layout.
Made<Image> Wash(Parent parent, Color color);
/// A brass line across a column.
Made<Image> Divider(Parent parent);
/// Turns while it is shown.
Made<Image> Spinner(Parent parent, float size = 72);

/// An icon with a number beside it.
struct AmountParts : Adjustable<Node, AmountParts> {
    Ref<Image> icon;
    Ref<Text> text;
};
AmountParts Amount(Parent parent, Sprite icon = {}, float iconSize = 44);
/// The same in a dark well, for what the player owns.
AmountParts Purse(Parent parent, Sprite icon);
/// A card with a large icon above its number.
AmountParts RewardTile(Parent parent, Sprite icon = {});
AmountParts AsRewardTile(Node& node, Sprite icon = {});

/// An optional icon, a name at the left and a value at the right.
struct StatParts : Adjustable<Node, StatParts> {
    Ref<Text> label;
    Ref<Text> value;
};
StatParts StatRow(Parent parent, std::string_view key, Sprite icon = {});

/// Set `fill`'s fill amount. The text over the bar starts empty.
struct BarParts : Adjustable<Node, BarParts> {
    Ref<Image> fill;
    Ref<Text> text;
};
BarParts ProgressBar(Parent parent, Color color = Colors::Gold, float height = 28);
BarParts ProgressRing(Parent parent, Color color = Colors::Gold, float size = 96);
/// A progress bar that is set through a slider's value, and takes no input.
Made<Platform::Slider> Gauge(Parent parent, Color color = Colors::Gold, float height = 28);

/// A mark with a count or a word on the parent's top right corner.
struct BadgeParts : Adjustable<Node, BadgeParts> {
    Ref<Text> text;
};
BadgeParts Badge(Parent parent, std::string_view key = {}, Color color = Colors::Enemy);

/// A small key cap that says "Space" or "Q".
Made<Node> KeyHint(Parent parent, std::string keyName);

}  // namespace Quorvane::Theme
