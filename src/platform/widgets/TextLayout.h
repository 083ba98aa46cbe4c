#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/Math.h"
#include "platform/widgets/TextStyle.h"

namespace Platform {

class Fonts;
struct Glyph;

/// A character with the look that markup gave it.
struct StyledCharacter {
    char32_t code = 0;
    bool bold = false;
    std::optional<Color> color;
};

/// Decodes UTF-8 and, when `markup` is set, takes the tags out. Anything that is no known tag stays as text.
std::vector<StyledCharacter> ParseText(std::string_view text, bool markup);
/// The text as it reads, without its tags.
std::string StripMarkup(std::string_view text);

/// A text set into a box.
struct Typeset {
    struct Letter {
        const Glyph* glyph;
        /// On the baseline, from the box's bottom left corner.
        Vec2 pen;
        std::optional<Color> color;
    };

    std::vector<Letter> letters;
    float size = 0;
    /// Where the next character would go.
    Vec2 end{};
    bool truncated = false;
};

/// Breaks one text into lines and fits it into boxes.
class TextLayout {
public:
    static constexpr float LineHeight = 1.25f;

    TextLayout(Fonts& fonts, std::string_view text, const TextStyle& style);

    /// The width at which nothing wraps or shrinks.
    float NaturalWidth() const { return _naturalWidth; }
    float HeightAt(float width) const;
    Typeset Fit(Vec2 box) const;

private:
    struct Character {
        char32_t code;
        const Glyph* glyph;
        float advance;
        std::optional<Color> color;
    };
    using Line = std::span<const Character>;

    static float WidthOf(Line line);
    /// `width` is in ems. A word that is wider overflows unless `splitWords` is set.
    std::vector<Line> BreakLines(float width, bool splitWords) const;
    bool Fits(Vec2 box, float size) const;
    void SetLine(Typeset& result, Line line, float width, float baseline, bool endsEarly) const;

    TextStyle _style;
    std::vector<Character> _characters;
    const Glyph* _ellipsis;
    float _naturalWidth = 0;
};

}  // namespace Platform
