/*
 * Makes textures that are computed on demand, and the repeatable randomness that painters draw on.
 * Scatter hashes a grid point to a number; TilingNoise blends such numbers and TilingCells uses
 * them to place points. Both wrap their grid coordinates first, which is what makes their patterns
 * repeat without a seam.
 */
#include "content/modelling/Patterns.h"

namespace Quorvane {
namespace {

int Wrap(int value, int period) {
    // The remainder takes the sign of the value, so -1 with a period of 5 gives -1, then 4.
    return (value % period + period) % period;
}

}  // namespace

TexturePtr PaintTexture(int width, int height, std::function<Color(Vec2)> colorAt, Sampling sampling) {
    const auto paint = [width, height, colorAt = std::move(colorAt)] {
        Bitmap bitmap(width, height);
        for (int y = 0; y < height; ++y) {
            // Samples at pixel centres, so a coordinate is never exactly 0 or 1.
            for (int x = 0; x < width; ++x)
                bitmap.At(x, y) = Color32::From(colorAt((Vec2(x, y) + 0.5f) / Vec2(width, height)));
        }
        return bitmap;
    };
    return std::make_shared<Texture>(width, height, paint, sampling);
}

TexturePtr SvgTexture(int width, int height, std::function<std::string()> document) {
    const auto paint = [width, height, document = std::move(document)] {
        return Bitmap::FromSvg(document(), width, height);
    };
    return std::make_shared<Texture>(width, height, paint);
}

float Scatter(int x, int y, int seed) {
    // Unsigned arithmetic, because these products overflow and must wrap around.
    uint32_t bits = static_cast<uint32_t>(x) * 0x9e3779b1u ^ static_cast<uint32_t>(y) * 0x85ebca77u ^
                    static_cast<uint32_t>(seed) * 0xc2b2ae3du;
    bits = (bits ^ bits >> 15) * 0x2c1b3c6du;
    bits = (bits ^ bits >> 13) * 0x297a2d39u;
    // A float holds 24 bits exactly, so the result stays below 1.
    return static_cast<float>(bits >> 8) / (1 << 24);
}

float TilingNoise(Vec2 at, glm::ivec2 cells, int octaves, int seed) {
    float sum = 0, total = 0, weight = 1;
    for (int octave = 0; octave < octaves; ++octave, cells *= 2, weight /= 2) {
        const Vec2 scaled = at * Vec2(cells);
        const glm::ivec2 cell(glm::floor(scaled));
        const Vec2 blend = glm::smoothstep(0.f, 1.f, scaled - Vec2(cell));
        const auto corner = [&](int x, int y) {
            return Scatter(Wrap(cell.x + x, cells.x), Wrap(cell.y + y, cells.y), seed + octave);
        };
        sum += weight * glm::mix(glm::mix(corner(0, 0), corner(1, 0), blend.x),
                                 glm::mix(corner(0, 1), corner(1, 1), blend.x), blend.y);
        total += weight;
    }
    // Dividing by the sum of the weights keeps the range at 0 to 1; octaves must be at least 1.
    return sum / total;
}

Vec2 TilingCells(Vec2 at, int cells, int seed) {
    const Vec2 scaled = at * static_cast<float>(cells);
    const glm::ivec2 home(glm::floor(scaled));
    Vec2 nearest(9);
    for (int y = home.y - 1; y <= home.y + 1; ++y) {
        for (int x = home.x - 1; x <= home.x + 1; ++x) {
            // The jitter comes from the wrapped cell but the position from the unwrapped one, so
            // points continue across the edge.
            const Vec2 jitter(Scatter(Wrap(x, cells), Wrap(y, cells), seed),
                              Scatter(Wrap(x, cells), Wrap(y, cells), seed + 1));
            const float distance = glm::distance(scaled, Vec2(x, y) + jitter);
            // From (0.5, 0.9), a distance of 0.3 gives (0.3, 0.5): the old nearest becomes the
            // second.
            nearest = {std::min(nearest.x, distance), std::min(nearest.y, std::max(nearest.x, distance))};
        }
    }
    return nearest;
}

float Ramp(float from, float to, float value) {
    const float t = Math::InverseLerp(from, to, value);
    return t * t * (3 - 2 * t);
}

}  // namespace Quorvane
