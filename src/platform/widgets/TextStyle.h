#pragma once

namespace Platform {

/// Where something lies along an axis, in reading order: `Start` is the left or the top.
enum class Align { Start, Center, End };

/// The share of the spare room that goes before the thing aligned.
constexpr float LeadOf(Align align) {
    return static_cast<float>(align) / 2;
}

/// How a text is set. A text that does not fit its rectangle shrinks, and at its smallest ends in an ellipsis.
struct TextStyle {
    float size = 32;
    /// The smallest share of `size` that it may shrink to.
    float minScale = 0.55f;
    bool bold = false;
    bool wrap = false;
    /// Reads `<b>` and `<color=...>`. Switch it off for what players wrote.
    bool markup = true;
    Align align = Align::Center;
    Align verticalAlign = Align::Center;
    /// In hundredths of an em.
    float characterSpacing = 0;
    /// A dark rim, for text that lies over the scene.
    bool outline = false;

    bool operator==(const TextStyle&) const = default;
};

}  // namespace Platform
