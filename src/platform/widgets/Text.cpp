/*
 * Measures and draws a text through one cache, which SetText drops and Current rebuilds once the
 * style differs. Within it, MeasureHeight remembers the latest width and FittedTo the latest box,
 * so drawing an unchanged text in an unchanged box sets no type again.
 */
#include "platform/widgets/Text.h"

#include <algorithm>

#include "platform/scene/Engine.h"
#include "platform/widgets/Fonts.h"
#include "platform/widgets/Painter.h"
#include "platform/widgets/TextLayout.h"

namespace Platform {
namespace {

/// A text that is squeezed keeps room for a few letters.
constexpr float LeastEms = 3;
constexpr float OutlineEms = 0.07f;
constexpr Color OutlineColor = Color::Hex(0x050a12, 0.8f);

}  // namespace

/// The work done for the present text and style, and for the latest width and box asked about.
struct Text::Cache {
    TextStyle style;
    TextLayout layout;
    // Negative marks "nothing measured yet", here and in `box`.
    float width = -1;
    float height = 0;
    Vec2 box{-1, -1};
    Typeset typeset;
};

// Defined here because destroying the cache needs its complete type.
Text::Text() = default;
Text::~Text() = default;

void Text::SetText(std::string text) {
    if (text == _text) return;
    _text = std::move(text);
    _cache.reset();
}

std::string Text::PlainText() const {
    return style.markup ? StripMarkup(_text) : _text;
}

Extent Text::MeasureWidth() {
    const float natural = Current().layout.NaturalWidth();
    // At size 20 and a least scale of 0.5, a text 200 wide can shrink to min(100, 60) = 60, and
    // one 40 wide to 20.
    return {natural, std::min(natural * style.minScale, LeastEms * style.size)};
}

Extent Text::MeasureHeight(float width) {
    Cache& cache = Current();
    if (cache.width != width) cache.height = cache.layout.HeightAt(cache.width = width);
    return {cache.height, style.size};
}

bool Text::IsTruncated() {
    return FittedTo(GetRect().Size()).typeset.truncated;
}

Vec2 Text::EndPosition() {
    const Rect rect = GetRect().LocalRect();
    return rect.Min() + FittedTo(rect.Size()).typeset.end;
}

void Text::Draw(Painter& painter, const Rect& rect) {
    const Typeset& typeset = FittedTo(rect.Size()).typeset;
    const float alpha = GetColor().a;
    if (style.outline) {
        const Color color = OutlineColor.WithAlpha(OutlineColor.a * alpha);
        const Vec2 corner = rect.Min() - Vec2(0, OutlineEms / 2 * typeset.size);
        // All outlines come before all letters, so none covers a neighbour's face.
        for (const auto& letter : typeset.letters) {
            painter.DrawGlyph(*letter.glyph, corner + letter.pen, typeset.size, color, OutlineEms);
        }
    }
    for (const auto& letter : typeset.letters) {
        // A letter's own colour still fades with the widget: 0.5 of 0.5 gives 0.25.
        const Color color = letter.color ? letter.color->WithAlpha(letter.color->a * alpha) : GetColor();
        painter.DrawGlyph(*letter.glyph, rect.Min() + letter.pen, typeset.size, color, 0);
    }
}

Text::Cache& Text::Current() {
    // Comparing the style on each call means a change to it needs no notice. A rebuild ends the
    // life of references returned earlier.
    if (!_cache || _cache->style != style) {
        _cache = std::make_unique<Cache>(Cache{.style = style, .layout = {GetEngine().Get<Fonts>(), _text, style}});
    }
    return *_cache;
}

Text::Cache& Text::FittedTo(Vec2 box) {
    Cache& cache = Current();
    if (cache.box != box) cache.typeset = cache.layout.Fit(cache.box = box);
    return cache;
}

}  // namespace Platform
