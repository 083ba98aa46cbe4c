#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "base/Math.h"
#include "platform/render/Bitmap.h"
#include "platform/scene/System.h"

namespace Platform {

/// One character of one face. Lengths are in ems.
struct Glyph {
    int face = 0;
    unsigned index = 0;
    float advance = 0;
};

/// A glyph as a distance field in the alpha channel: half way is the outline.
struct GlyphField {
    Bitmap pixels;
    /// From the pen to the bottom left corner, in ems.
    Vec2 offset{};
};

/// The interface's typeface in two weights, with a wider-ranging one behind it for the characters it lacks.
class Fonts : public System {
public:
    /// The pixels of a field to the em, and how many of them it reaches to each side of the outline.
    static constexpr int FieldEm = 48;
    static constexpr int FieldReach = 7;

    /// Throws when a font is not installed.
    explicit Fonts(Engine& engine);
    ~Fonts() override;

    /// The reference stays valid for the life of the fonts.
    const Glyph& GlyphOf(char32_t character, bool bold);
    /// Takes about a millisecond: keep the result.
    GlyphField Rasterize(const Glyph& glyph) const;

private:
    struct Faces;

    std::unique_ptr<Faces> _faces;
    std::unordered_map<std::uint32_t, Glyph> _glyphs;
};

}  // namespace Platform
