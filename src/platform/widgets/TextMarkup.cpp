/*
 * Turns a string into styled characters, or into its plain text, with one tag scanner behind both.
 * `ForEachRun` walks the text, lets `OpenTags` take each tag it knows, and passes the stretches
 * between them to a callback along with the tags open at that point. Tags need not be balanced or
 * properly nested, because bold and colour are tracked apart.
 */
#include <algorithm>
#include <charconv>
#include <cstdint>
#include <map>

#include "base/Strings.h"
#include "platform/widgets/TextLayout.h"

namespace Platform {
namespace {

std::optional<Color> ParseColor(std::string_view value) {
    // Every name that a colour tag may give, so that none is drawn as letters; softer than the pure colours, which
    // glare on a dark ground.
    static const std::map<std::string_view, std::string_view> named{
        {"white", "#ffffff"},     {"black", "#000000"},   {"grey", "#9aa7b8"},   {"gray", "#9aa7b8"},
        {"silver", "#c8d0da"},    {"red", "#ff6b5a"},     {"maroon", "#b5463c"}, {"green", "#7ddc6a"},
        {"lime", "#a8f060"},      {"olive", "#b8b45a"},   {"yellow", "#ffd766"}, {"orange", "#ffa640"},
        {"brown", "#b57a4a"},     {"blue", "#6fb8ff"},    {"navy", "#4f74c8"},   {"darkblue", "#4662b8"},
        {"lightblue", "#a9d8ff"}, {"cyan", "#6ff0f0"},    {"aqua", "#6ff0f0"},   {"teal", "#4fc0b0"},
        {"magenta", "#f07cf0"},   {"fuchsia", "#f07cf0"}, {"purple", "#b07cf0"}};
    // A name is swapped for its hex form and then parsed like any other value. The lookup is
    // case-sensitive, so "Red" is no colour and its tag stays in the text.
    if (const auto found = named.find(value); found != named.end()) value = found->second;
    if (!value.starts_with('#') || (value.size() != 7 && value.size() != 9)) return std::nullopt;

    std::uint32_t bits = 0;
    const char* end = value.data() + value.size();
    // Parsing must reach the end, or a value such as "#12345g" would pass with its last digit
    // missing.
    if (std::from_chars(value.data() + 1, end, bits, 16).ptr != end) return std::nullopt;
    // Six digits get full opacity: #ff6b5a becomes ff6b5aff.
    if (value.size() == 7) bits = bits << 8 | 0xff;
    const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 0xff) / 255; };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}

/// The tags that are open at a point of a text.
struct OpenTags {
    // A depth, so that an inner `</b>` does not end an outer `<b>`. It stops at zero, and a stray
    // `</b>` cannot cancel a later `<b>`.
    int bold = 0;
    std::vector<Color> colors;

    /// False for what is no tag.
    bool Apply(std::string_view tag) {
        constexpr std::string_view colorTag = "color=";
        if (tag == "b" || tag == "/b") {
            bold = std::max(0, bold + (tag == "b" ? 1 : -1));
            return true;
        }
        if (tag == "/color") {
            // A closing tag with nothing open is still taken out of the text.
            if (!colors.empty()) colors.pop_back();
            return true;
        }
        const auto color = tag.starts_with(colorTag) ? ParseColor(tag.substr(colorTag.size())) : std::nullopt;
        if (color) colors.push_back(*color);
        return color.has_value();
    }
};

/// Calls `visit(run, tags)` for each stretch of text between tags.
void ForEachRun(std::string_view text, const auto& visit) {
    OpenTags tags;
    while (!text.empty()) {
        const auto close = text.starts_with('<') ? text.find('>') : std::string_view::npos;
        if (close != std::string_view::npos && tags.Apply(text.substr(1, close - 1))) {
            text.remove_prefix(close + 1);
            continue;
        }
        // The search starts at 1, so a run holds at least one character and the loop moves on even
        // when a `<` opens no tag. "a<b>c < d" gives the runs "a", "c " and "< d", the last two
        // bold.
        const std::string_view run = text.substr(0, text.find('<', 1));
        visit(run, tags);
        text.remove_prefix(run.size());
    }
}

}  // namespace

std::vector<StyledCharacter> ParseText(std::string_view text, bool markup) {
    std::vector<StyledCharacter> characters;
    const auto append = [&](std::string_view run, const OpenTags& tags) {
        const auto color = tags.colors.empty() ? std::nullopt : std::optional(tags.colors.back());
        for (const char32_t code : Strings::Decode(run)) {
            // Dropping the carriage return leaves one line break for each Windows line ending.
            if (code != U'\r') characters.push_back({code == U'\t' ? U' ' : code, tags.bold > 0, color});
        }
    };
    if (markup) {
        ForEachRun(text, append);
    } else {
        append(text, {});
    }
    return characters;
}

std::string StripMarkup(std::string_view text) {
    std::string plain;
    // Appends the bytes as they are; tabs and carriage returns stay, unlike in `ParseText`.
    ForEachRun(text, [&](std::string_view run, const OpenTags&) { plain += run; });
    return plain;
}

}  // namespace Platform
