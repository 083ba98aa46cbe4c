/*
 * Makes the theme's texts. The public functions differ in the style and colour they hand to
 * `MakeText`, which builds the node, and all but `Number` pass on a string table key.
 */
#include "core/localization/LocText.h"
#include "ui/theme/Displays.h"

namespace Quorvane::Theme {
namespace {

// Style and colour are set inside the callback that sets the node up, together with the
// components. An empty key names the node "Text" and adds no `LocText`, which leaves the string to
// the caller.
Made<Text> MakeText(Parent parent, std::string_view key, const TextStyle& style, Color color) {
    Node& node = parent.GetNode().AddChild(key.empty() ? "Text" : std::string(key), [&](Node& added) {
        added.Add<RectTransform>();
        auto& text = added.Add<Text>();
        text.style = style;
        text.SetColor(color);
        if (key.empty()) return;
        added.Add<LocText>().key = key;
    });
    return node.Require<Text>();
}

}  // namespace

Made<Text> Banner(Parent parent, std::string_view key) {
    const TextStyle style{.size = FontSizes::Banner, .bold = true, .characterSpacing = 3, .outline = true};
    return MakeText(parent, key, style, Colors::Gold);
}

Made<Text> Title(Parent parent, std::string_view key) {
    return MakeText(parent, key, {.size = FontSizes::Title, .bold = true, .characterSpacing = 1}, Colors::Gold);
}

Made<Text> Heading(Parent parent, std::string_view key) {
    return MakeText(parent, key, {.size = FontSizes::Heading, .bold = true}, Colors::Parchment);
}

Made<Text> Body(Parent parent, std::string_view key) {
    return MakeText(parent, key, {.size = FontSizes::Body, .wrap = true}, Colors::Parchment);
}

Made<Text> Label(Parent parent, std::string_view key) {
    return MakeText(parent, key, {.size = FontSizes::Body, .align = Align::Start}, Colors::Parchment);
}

Made<Text> Number(Parent parent, std::string text) {
    // The key stays empty because the string is already final; `Showing` then sets it on the
    // finished text.
    return MakeText(parent, {}, {.size = FontSizes::Body, .bold = true}, Colors::Parchment).Showing(std::move(text));
}

Made<Text> Caption(Parent parent, std::string_view key) {
    return MakeText(parent, key, {.size = FontSizes::Caption, .minScale = 0.7f, .wrap = true}, Colors::Muted);
}

}  // namespace Quorvane::Theme
