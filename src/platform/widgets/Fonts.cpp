/*
 * Finds the four font files through Fontconfig and reads them with FreeType when the system is
 * made, so a missing font shows at once. `GlyphOf` then picks a face and an index for a character
 * and remembers the result, and `Rasterize` turns such a glyph into a distance field. All faces
 * are set to `FieldEm` pixels, and all lengths handed out are divided by the em.
 */
#include "platform/widgets/Fonts.h"

#include <fmt/format.h>
#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_MODULE_H

#include <array>
#include <stdexcept>
#include <string>

namespace Platform {
namespace {

struct FaceName {
    const char* family;
    int weight;
};

/// Regular and bold of the typeface, then of its fall-back.
constexpr std::array<FaceName, 4> FaceNames{{{"Vollkorn", FC_WEIGHT_MEDIUM},
                                             {"Vollkorn", FC_WEIGHT_BOLD},
                                             {"DejaVu Sans", FC_WEIGHT_BOOK},
                                             {"DejaVu Sans", FC_WEIGHT_BOLD}}};
// From a face to the same weight of the fall-back: 0 to 2 and 1 to 3. The order of `FaceNames` has
// to keep to this.
constexpr int FallBackOffset = 2;

std::string FindFontFile(FcConfig* config, const FaceName& name) {
    using Pattern = std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)>;
    const Pattern wanted(
        FcPatternBuild(nullptr, FC_FAMILY, FcTypeString, name.family, FC_WEIGHT, FcTypeInteger, name.weight, nullptr),
        FcPatternDestroy);
    // Fontconfig wants the unset properties filled in before a match.
    FcDefaultSubstitute(wanted.get());
    FcResult result{};
    const Pattern match(FcFontMatch(config, wanted.get(), &result), FcPatternDestroy);

    const auto textOf = [&](const char* property) {
        FcChar8* text = nullptr;
        const bool found = match && FcPatternGetString(match.get(), property, 0, &text) == FcResultMatch;
        // The text belongs to the pattern, so it is copied before the pattern is destroyed.
        return found ? std::string(reinterpret_cast<const char*>(text)) : std::string();
    };
    // Fontconfig answers with the nearest font it has, whatever its family, so a match alone does
    // not prove that the font is installed.
    if (textOf(FC_FAMILY) != name.family) {
        throw std::runtime_error(fmt::format("The font {} is not installed", name.family));
    }
    return textOf(FC_FILE);
}

/// The typeface's own figures hang below the line and differ in width, which makes a countdown jitter.
unsigned TabularFigure(FT_Face face, char32_t character) {
    constexpr std::array names{"zero.tf", "one.tf", "two.tf",   "three.tf", "four.tf",
                               "five.tf", "six.tf", "seven.tf", "eight.tf", "nine.tf"};
    // 0 stands for "none", both for other characters and for a face without a glyph of that name;
    // `GlyphOf` then looks the character up in the usual way.
    return character >= U'0' && character <= U'9' ? FT_Get_Name_Index(face, names[character - U'0']) : 0;
}

}  // namespace

struct Fonts::Faces {
    FT_Library library = nullptr;
    std::array<FT_Face, FaceNames.size()> faces{};

    // Also frees the faces opened from the library. As a member's destructor, it runs even when
    // the constructor of `Fonts` throws half way.
    ~Faces() { FT_Done_FreeType(library); }
};

Fonts::Fonts(Engine& engine) : System(engine), _faces(std::make_unique<Faces>()) {
    if (FT_Init_FreeType(&_faces->library) != 0) throw std::runtime_error("FreeType does not start");
    FT_Property_Set(_faces->library, "bsdf", "spread", &FieldReach);

    const std::unique_ptr<FcConfig, decltype(&FcConfigDestroy)> config(FcInitLoadConfigAndFonts(), FcConfigDestroy);
    for (std::size_t i = 0; i < FaceNames.size(); ++i) {
        const std::string file = FindFontFile(config.get(), FaceNames[i]);
        if (FT_New_Face(_faces->library, file.c_str(), 0, &_faces->faces[i]) != 0) {
            throw std::runtime_error(fmt::format("The font {} cannot be read", file));
        }
        FT_Set_Pixel_Sizes(_faces->faces[i], 0, FieldEm);
    }
}

// Defined here, where `Faces` is a complete type that `unique_ptr` can delete.
Fonts::~Fonts() = default;

const Glyph& Fonts::GlyphOf(char32_t character, bool bold) {
    // One key for character and weight: a regular `A` is 130, a bold one 131. The largest code
    // point still fits 32 bits when doubled.
    auto [entry, isNew] = _glyphs.try_emplace(character * 2 + bold);
    Glyph& glyph = entry->second;
    if (!isNew) return glyph;

    // `false` and `true` are the indices of the regular and the bold face.
    glyph.face = bold;
    glyph.index = TabularFigure(_faces->faces[glyph.face], character);
    if (glyph.index == 0) glyph.index = FT_Get_Char_Index(_faces->faces[glyph.face], character);
    if (glyph.index == 0) {
        // If the fall-back lacks the character too, the index stays 0, which is the face's glyph
        // for missing characters.
        glyph.face += FallBackOffset;
        glyph.index = FT_Get_Char_Index(_faces->faces[glyph.face], character);
    }
    const FT_Face face = _faces->faces[glyph.face];
    // Unscaled metrics are in font units: 500 in a face of 1000 to the em gives 0.5. If loading
    // fails, the advance stays 0.
    if (FT_Load_Glyph(face, glyph.index, FT_LOAD_NO_SCALE) == 0) {
        glyph.advance = static_cast<float>(face->glyph->advance.x) / face->units_per_EM;
    }
    return glyph;
}

GlyphField Fonts::Rasterize(const Glyph& glyph) const {
    const FT_Face face = _faces->faces[glyph.face];
    // The field is made from a bitmap, not from the outline, whose overlapping contours would leave seams.
    if (FT_Load_Glyph(face, glyph.index, FT_LOAD_NO_HINTING | FT_LOAD_RENDER) != 0) return {};
    // A glyph without rows, such as a space, yields an empty field.
    if (face->glyph->bitmap.rows == 0 || FT_Render_Glyph(face->glyph, FT_RENDER_MODE_SDF) != 0) return {};

    const FT_Bitmap& source = face->glyph->bitmap;
    const int height = static_cast<int>(source.rows);
    Bitmap pixels(static_cast<int>(source.width), height);
    for (int y = 0; y < height; ++y) {
        // FreeType's rows run from the top down and the bitmap's from the bottom up: with a height
        // of 40, `y` 0 reads row 39.
        const unsigned char* row = source.buffer + (height - 1 - y) * source.pitch;
        for (int x = 0; x < pixels.Width(); ++x) pixels.At(x, y) = {255, 255, 255, row[x]};
    }
    // `bitmap_top` is the height of the upper edge above the baseline: 30 with a height of 41 puts
    // the lower edge at -11.
    const Vec2 corner(face->glyph->bitmap_left, face->glyph->bitmap_top - height);
    return {std::move(pixels), corner / static_cast<float>(FieldEm)};
}

}  // namespace Platform
