/*
 * Measures text in ems, so that one list of characters serves any font size, and multiplies by the
 * size only for results in box units. The constructor looks up the glyphs and advances once;
 * `HeightAt` and `Fit` then break those same characters into lines afresh for the width they are
 * given. `Fit` first looks for a size, then breaks the lines for good and hands them to `SetLine`,
 * which trims, aligns and places the letters.
 */
#include "platform/widgets/TextLayout.h"

#include <algorithm>
#include <limits>

#include "platform/widgets/Fonts.h"

namespace Platform {
namespace {

constexpr float Unlimited = std::numeric_limits<float>::infinity();
/// Keeps rounding from wrapping a text in a box that was measured for it; in ems.
constexpr float Slack = 0.01f;
constexpr float CapitalHeight = 0.66f;
constexpr float ShrinkStep = 0.96f;

}  // namespace

TextLayout::TextLayout(Fonts& fonts, std::string_view text, const TextStyle& style)
    : _style(style), _ellipsis(&fonts.GlyphOf(U'…', style.bold)) {
    for (const auto& [code, bold, color] : ParseText(text, style.markup)) {
        const Glyph& glyph = fonts.GlyphOf(code, bold || style.bold);
        _characters.push_back({code, &glyph, glyph.advance + style.characterSpacing / 100, color});
    }
    // With no width limit just the line feeds break, so this is the widest line as it was written.
    for (const Line line : BreakLines(Unlimited, false)) {
        _naturalWidth = std::max(_naturalWidth, WidthOf(line) * style.size);
    }
}

float TextLayout::HeightAt(float width) const {
    return static_cast<float>(BreakLines(width / _style.size, false).size()) * LineHeight * _style.size;
}

Typeset TextLayout::Fit(Vec2 box) const {
    const float smallest = _style.size * _style.minScale;
    Typeset result{.size = _style.size};
    // Stops at the smallest size even if the text still does not fit there. With size 32 and
    // minScale 0.55 it tries 32, 30.72, 29.49 and so on, down to 17.6.
    while (result.size > smallest && !Fits(box, result.size)) {
        result.size = std::max(smallest, result.size * ShrinkStep);
    }

    const float lineHeight = LineHeight * result.size;
    // Words may be split from here on; `Fits` forbids it, so that a long word shrinks the text
    // before it is broken.
    const auto lines = BreakLines(box.x / result.size, true);
    // Rounds down, but lets the last line do without its full spacing: at size 20 a box 45 high
    // gives 1.8 + 0.26, so two lines. At least one line is set, however low the box.
    const auto room = static_cast<std::size_t>(std::max(1.0f, box.y / lineHeight + LineHeight - 1 + Slack));
    const std::size_t shown = std::min(lines.size(), room);
    // y points up. Two lines of 25 in a box 100 high leave 50 spare, and centred they start at 75.
    const float top = box.y - (box.y - static_cast<float>(shown) * lineHeight) * LeadOf(_style.verticalAlign);
    for (std::size_t i = 0; i < shown; ++i) {
        const float baseline = top - (static_cast<float>(i) + 0.5f) * lineHeight - CapitalHeight * result.size / 2;
        SetLine(result, lines[i], box.x, baseline, i + 1 == shown && shown < lines.size());
    }
    return result;
}

float TextLayout::WidthOf(Line line) {
    float width = 0;
    for (const Character& character : line) width += character.advance;
    return width;
}

std::vector<TextLayout::Line> TextLayout::BreakLines(float width, bool splitWords) const {
    const float limit = _style.wrap ? width + Slack : Unlimited;
    std::vector<Line> lines;
    auto start = _characters.begin();
    auto lastSpace = _characters.end();
    float used = 0;
    const auto endLine = [&](auto end, auto next) {
        lines.emplace_back(start, end);
        start = next;
        lastSpace = _characters.end();
    };
    for (auto at = start; at != _characters.end(); ++at) {
        used += at->advance;
        if (at->code == U' ') lastSpace = at;
        if (at->code == U'\n') {
            endLine(at, at + 1);
        } else if (used > limit && lastSpace != _characters.end()) {
            // The space itself goes into neither line. What followed it is carried over, which is
            // why `used` is measured again below.
            endLine(lastSpace, lastSpace + 1);
        } else if (used > limit && splitWords && at != start) {
            endLine(at, at);
        } else {
            continue;
        }
        used = WidthOf({start, at + 1});
    }
    // Added even when empty, so there is at least one line and `lines.size() - 1` in `Fits` cannot
    // wrap around.
    lines.emplace_back(start, _characters.end());
    return lines;
}

bool TextLayout::Fits(Vec2 box, float size) const {
    const auto lines = BreakLines(box.x / size, false);
    // The air above the first line and below the last may stick out.
    const float height = static_cast<float>(lines.size() - 1) * LineHeight + 1;
    return height <= box.y / size + Slack &&
           std::ranges::all_of(lines, [&](Line line) { return WidthOf(line) <= box.x / size + Slack; });
}

void TextLayout::SetLine(Typeset& result, Line line, float width, float baseline, bool endsEarly) const {
    const float limit = width / result.size + Slack;
    const bool cut = endsEarly || WidthOf(line) > limit;
    float used = WidthOf(line) + (cut ? _ellipsis->advance : 0);
    // Makes room for the ellipsis too. With a limit of 5.01 ems, twelve characters of 0.5 and an
    // ellipsis of 1 come to 7, so four characters go.
    while (used > limit && !line.empty()) {
        used -= line.back().advance;
        line = line.first(line.size() - 1);
    }

    Vec2 pen((width - used * result.size) * LeadOf(_style.align), baseline);
    for (const Character& character : line) {
        if (character.code != U' ') result.letters.push_back({character.glyph, pen, character.color});
        pen.x += character.advance * result.size;
    }
    // Left out if it is too wide even alone; the text still counts as truncated.
    if (cut && used <= limit) result.letters.push_back({_ellipsis, pen, std::nullopt});
    result.truncated |= cut;
    result.end = pen;
}

}  // namespace Platform
