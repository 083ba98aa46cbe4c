/*
 * Turns a sprite, or a plain white rectangle, into painter calls. Draw settles the target
 * rectangle, then the shown part of the atlas region, and passes both to the radial, the sliced or
 * the plain path, which apply the fill amount. The plain path cuts the rectangle and the texture
 * by the same shares, so the picture stays still while the fill grows. Hit tests read a small
 * raster of the sprite instead of the atlas.
 */
#include "platform/widgets/Image.h"

#include <algorithm>
#include <array>

#include "platform/scene/Engine.h"
#include "platform/widgets/Painter.h"
#include "platform/widgets/Sprites.h"

namespace Platform {
namespace {

// Only the ratio of `proportions` counts: (1, 1) and (5, 5) both give a centred 100 x 100 square
// in a 200 x 100 rectangle.
Rect FitInside(const Rect& rect, Vec2 proportions) {
    const Vec2 room = rect.Size() / proportions;
    const Vec2 half = proportions * std::min(room.x, room.y) / 2.0f;
    return Rect::FromCorners(rect.Center() - half, rect.Center() + half);
}

/// The part of a region between two points given as shares of it.
AtlasRegion Within(const AtlasRegion& region, Vec2 min, Vec2 max) {
    return {region.texture, glm::mix(region.min, region.max, min), glm::mix(region.min, region.max, max)};
}

/// Where a ray from the middle of the unit square leaves it; the angle runs clockwise from the top.
Vec2 EdgePoint(float degrees) {
    const Vec2 direction(std::sin(degrees * Math::Deg2Rad), std::cos(degrees * Math::Deg2Rad));
    // Dividing by the larger component puts the point on the border: 0 degrees gives (0.5, 1), 45
    // degrees the corner (1, 1).
    return 0.5f + direction / (2 * std::max(std::abs(direction.x), std::abs(direction.y)));
}

}  // namespace

void Image::Draw(Painter& painter, const Rect& rect) {
    const auto source = _sprite ? GetEngine().Get<Sprites>().SourceOf(_sprite) : nullptr;
    if ((!source && !solid) || _fillAmount <= 0 || rect.Empty()) return;

    const Rect whole = source && preserveAspect ? FitInside(rect, source->size) : rect;
    const bool sliced = source && source->border > 0;
    AtlasRegion region = painter.White();
    if (source) {
        // `cover` wins over `uvRect`. A 100 x 100 sprite covering 200 x 100 shows its full width,
        // and its height from 0.25 to 0.75.
        const Rect shown =
            cover ? FitInside({0, 0, 1, 1}, whole.Size() / source->size) : uvRect.value_or(Rect{0, 0, 1, 1});
        const Vec2 scale = sliced ? Vec2(1) : whole.Size() / source->size / shown.Size();
        region = painter.RegionOf(source, std::max(scale.x, scale.y), uvRect.has_value());
        region = Within(region, shown.Min(), shown.Max());
    }

    // Decided before slicing, so a partial radial fill is drawn unsliced. A full one goes on
    // below, where an amount of 1 keeps the whole rectangle.
    if (fillMethod == FillMethod::Radial && _fillAmount < 1) return DrawRadial(painter, whole, region);
    const Rect part = FilledPartOf(whole);
    // The slices are fitted to the filled part, so the growing end has its border too.
    if (sliced) return DrawSliced(painter, part, region, source->border / source->size, source->border);
    const auto shareOf = [&](Vec2 point) { return (point - whole.Min()) / whole.Size(); };
    painter.DrawRect(part, Within(region, shareOf(part.Min()), shareOf(part.Max())), GetColor());
}

bool Image::IsSolidAt(Vec2 point) {
    if (alphaHitTestMinimumThreshold <= 0) return true;
    constexpr int sampleWidth = 64;
    const Bitmap pixels = GetEngine().Get<Sprites>().Rasterize(_sprite, sampleWidth);
    if (pixels.Empty()) return true;
    const glm::ivec2 size(pixels.Width(), pixels.Height());
    // A point at share 1 would land one past the last pixel.
    const glm::ivec2 pixel = glm::clamp(glm::ivec2(point * Vec2(size)), glm::ivec2(0), size - 1);
    return pixels.At(pixel.x, pixel.y).ToColor().a >= alphaHitTestMinimumThreshold;
}

Rect Image::FilledPartOf(const Rect& rect) const {
    Vec2 size = rect.Size();
    // The comparison serves as the axis index: 1, the height, for a vertical fill, otherwise 0.
    size[fillMethod == FillMethod::Vertical] *= _fillAmount;
    const Vec2 min = fillReversed ? rect.Max() - size : rect.Min();
    return Rect::FromCorners(min, min + size);
}

void Image::DrawSliced(Painter& painter, const Rect& rect, const AtlasRegion& region, Vec2 borderShare,
                       float border) const {
    // Corners shrink evenly in a small rectangle, so that round ones stay round.
    const float edge = std::min({border, rect.width / 2, rect.height / 2});
    const std::array points{rect.Min(), rect.Min() + edge, rect.Max() - edge, rect.Max()};
    const std::array shares{Vec2(0), borderShare, 1.0f - borderShare, Vec2(1)};
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            painter.DrawRect(Rect::FromCorners({points[x].x, points[y].y}, {points[x + 1].x, points[y + 1].y}),
                             Within(region, {shares[x].x, shares[y].y}, {shares[x + 1].x, shares[y + 1].y}),
                             GetColor());
        }
    }
}

void Image::DrawRadial(Painter& painter, const Rect& rect, const AtlasRegion& region) const {
    const float sweep = 360 * _fillAmount;
    const float start = fillReversed ? fillStartAngle - sweep : fillStartAngle;
    const float end = start + sweep;
    for (float from = start; from < end;) {
        // A triangle's outer side is straight, so each one must stop at a corner of the rectangle.
        // Half a turn from 0 is drawn as 0 to 45, 45 to 135 and 135 to 180. The small term counts
        // an angle at a corner, or a hair before it, as past it.
        const float nextCorner = 45 + 90 * (std::floor((from - 45) / 90 + 1e-4f) + 1);
        const float to = std::min(end, nextCorner);
        painter.DrawTriangle(rect, region, {Anchor::Center, EdgePoint(from), EdgePoint(to)}, GetColor());
        from = to;
    }
}

}  // namespace Platform
