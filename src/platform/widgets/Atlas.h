#pragma once

#include <map>
#include <memory>
#include <unordered_map>
#include <utility>

#include "base/Math.h"
#include "platform/render/Texture.h"

namespace Platform {

class Fonts;
struct Glyph;
struct SpriteSource;

/// A part of a texture, in texture coordinates.
struct AtlasRegion {
    TexturePtr texture;
    Vec2 min{0, 0};
    Vec2 max{1, 1};
};

/// Keeps glyphs and small sprites side by side in one texture, so that a screen is drawn in a few calls.
class Atlas {
public:
    struct PlacedGlyph {
        AtlasRegion region;
        /// From the pen, in ems.
        Vec2 offset{};
        Vec2 size{};
    };

    const AtlasRegion& White();
    /// `scale` is pixels on screen to the sprite's own units. A repeating sprite gets a texture to itself.
    const AtlasRegion& RegionOf(const std::shared_ptr<const SpriteSource>& source, float scale, bool repeat);
    /// The region has no texture when the glyph has no ink.
    const PlacedGlyph& RegionOf(const Glyph& glyph, const Fonts& fonts);

private:
    AtlasRegion Add(const Bitmap& pixels);

    TexturePtr _page;
    int _shelfX = 0;
    int _shelfY = 0;
    int _shelfHeight = 0;
    AtlasRegion _white;
    std::map<std::tuple<std::shared_ptr<const SpriteSource>, int, bool>, AtlasRegion> _sprites;
    std::unordered_map<const Glyph*, PlacedGlyph> _glyphs;
};

}  // namespace Platform
