/*
 * Packs glyphs and small sprites into a large page texture, on shelves that fill along x and then
 * stack along y. `Add` does the placing, and the lookups keep the regions that it returns, so that
 * the same glyph or sprite step is rasterised once. When a page is full a new one takes its place,
 * while regions on the old one go on holding its texture.
 */
#include "platform/widgets/Atlas.h"

#include <algorithm>
#include <cmath>

#include "platform/widgets/Fonts.h"
#include "platform/widgets/Sprites.h"

namespace Platform {
namespace {

constexpr int PageSize = 2048;
// In pixels. Six sprites of this width and their margins fill a shelf, so anything longer gets a
// texture of its own.
constexpr int LargestShared = 330;
constexpr float LargestSprite = 2048;
/// Sprites are rasterised at a few fixed scales, so that one that grows does not fill the atlas.
constexpr float ScalesPerOctave = 3;

/// Repeats the outermost pixels once, so that filtering never reads a neighbour in the atlas.
Bitmap WithMargin(const Bitmap& pixels) {
    // Needs at least one pixel to repeat, which is why an empty glyph field never gets this far.
    Bitmap padded(pixels.Width() + 2, pixels.Height() + 2);
    for (int y = 0; y < padded.Height(); ++y) {
        for (int x = 0; x < padded.Width(); ++x) {
            padded.At(x, y) =
                pixels.At(std::clamp(x - 1, 0, pixels.Width() - 1), std::clamp(y - 1, 0, pixels.Height() - 1));
        }
    }
    return padded;
}

}  // namespace

const AtlasRegion& Atlas::White() {
    // Added again once a new page has begun, so that plain fills share a texture with the newest
    // glyphs and sprites.
    if (_white.texture != _page || !_page) _white = Add(Bitmap(2, 2, {255, 255, 255, 255}));
    return _white;
}

const AtlasRegion& Atlas::RegionOf(const std::shared_ptr<const SpriteSource>& source, float scale, bool repeat) {
    const float longest = std::max(source->size.x, source->size.y);
    // Keeps the longest side between 8 and 2048 pixels.
    scale = std::clamp(scale, 8 / longest, LargestSprite / longest);
    // Rounds up, so that a sprite is shrunk on screen rather than stretched: a scale of 1.5 gives
    // 1.7, so step 2, which is rasterised at 1.59. The 0.05 lets a scale just above a step stay on
    // it.
    const int step = source->texture ? 0 : static_cast<int>(std::ceil(std::log2(scale) * ScalesPerOctave - 0.05f));
    AtlasRegion& region = _sprites[{source, step, repeat}];
    if (region.texture) return region;
    if (source->texture) return region = {source->texture};

    const float width = std::ceil(source->size.x * std::exp2(static_cast<float>(step) / ScalesPerOctave));
    Bitmap pixels = Bitmap::FromSvg(source->svg, static_cast<int>(width), 0);
    // Repeating wraps at the edges of the whole texture, so it cannot work on a part of a page.
    if (repeat || std::max(pixels.Width(), pixels.Height()) > LargestShared) {
        return region = {std::make_shared<Texture>(std::move(pixels), Sampling{.repeat = repeat, .mipmaps = false})};
    }
    return region = Add(pixels);
}

const Atlas::PlacedGlyph& Atlas::RegionOf(const Glyph& glyph, const Fonts& fonts) {
    auto [entry, isNew] = _glyphs.try_emplace(&glyph);
    if (!isNew) return entry->second;

    const GlyphField field = fonts.Rasterize(glyph);
    const Vec2 size = Vec2(field.pixels.Width(), field.pixels.Height()) / static_cast<float>(Fonts::FieldEm);
    // A glyph without ink keeps its empty entry, so it is not rasterised again.
    if (!field.pixels.Empty()) entry->second = {Add(field.pixels), field.offset, size};
    return entry->second;
}

AtlasRegion Atlas::Add(const Bitmap& pixels) {
    const Bitmap padded = WithMargin(pixels);
    if (_shelfX + padded.Width() > PageSize) {
        _shelfY += std::exchange(_shelfHeight, 0);
        _shelfX = 0;
    }
    // Checked after the move to a new shelf, which may be what runs over the page's end. The first
    // call also comes through here.
    if (!_page || _shelfY + padded.Height() > PageSize) {
        _page = std::make_shared<Texture>(Bitmap(PageSize, PageSize), Sampling{.mipmaps = false});
        _shelfX = _shelfY = _shelfHeight = 0;
    }
    _page->Update(padded, _shelfX, _shelfY);

    // Skips the margin: 10 by 10 pixels placed at 0, 0 get the region from 1 to 11, and the next
    // bitmap starts at 12.
    const Vec2 corner(_shelfX + 1, _shelfY + 1);
    _shelfX += padded.Width();
    _shelfHeight = std::max(_shelfHeight, padded.Height());
    constexpr float texel = 1.0f / PageSize;
    return {_page, corner * texel, (corner + Vec2(pixels.Width(), pixels.Height())) * texel};
}

}  // namespace Platform
