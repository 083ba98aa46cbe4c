#pragma once

#include "base/Math.h"

namespace Platform {

/// The colours of the air: the sky's gradient, the light in the shade, and the haze that distance fades into.
struct Atmosphere {
    Color zenith = Color::Hex(0x2f7fd6);
    Color horizon = Color::Hex(0xc4e4f2);
    /// The horizon under the sun.
    Color glow = Color::Hex(0xfff3d6);
    Color ambientSky = Color::Hex(0x98a8c4);
    Color ambientGround = Color::Hex(0x7c8286);
    /// Per metre: at its inverse, things are two thirds hidden.
    float hazeDensity = 1 / 2200.f;
    /// How many times thicker again the haze lies on the water.
    float mist = 0;
};

/// All the light of one picture.
struct Lighting {
    Atmosphere air;
    Vec3 towardSun{0, 1, 0};
    Color sunColor{0.56f, 0.49f, 0.36f};
};

}  // namespace Platform
