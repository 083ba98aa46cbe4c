#pragma once

#include <functional>

#include "core/Game.h"
#include "platform/render/Texture.h"

namespace Quorvane {

/// A texture painted when it is first drawn, from the colour at each point of the unit square.
TexturePtr PaintTexture(int width, int height, std::function<Color(Vec2)> colorAt, Sampling sampling = {});

/// A texture rasterised when it is first drawn, from the SVG text that `document` then gives.
TexturePtr SvgTexture(int width, int height, std::function<std::string()> document);

/// A fixed random number from 0 to 1 for each point of a grid.
float Scatter(int x, int y, int seed = 0);

/// Smooth noise from 0 to 1 that repeats over the unit square, with `cells` bumps across and finer octaves on top.
float TilingNoise(Vec2 at, glm::ivec2 cells, int octaves = 1, int seed = 0);

/// The distances, in cells, to the nearest two of a scatter of points that repeats over the unit square.
Vec2 TilingCells(Vec2 at, int cells, int seed = 0);

/// 0 below `from`, 1 above `to`, and an easy slope between; the two may be reversed.
float Ramp(float from, float to, float value);

constexpr Color Grey(float level, float alpha = 1) {
    return {level, level, level, alpha};
}

}  // namespace Quorvane
