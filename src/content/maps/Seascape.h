#pragma once

#include "core/Game.h"
#include "platform/render/Lighting.h"
#include "platform/render/Texture.h"

namespace Quorvane {

/// The weather and the water of one map.
struct Climate {
    /// The sun's bearing and its height above the horizon, in degrees.
    float sunYaw = 80;
    float sunHeight = 38;
    Color sun = Lighting().sunColor;
    Atmosphere air;

    Color cloudLight = Color::Hex(0xffffff);
    Color cloudShade = Color::Hex(0xb4c9e4);
    float cloudCover = 0.95f;

    Color deep = Color::Hex(0x0a5590);
    Color crest = Color::Hex(0x1896b8);
    Color shallow = Color::Hex(0x45dccb);
};

/// The picture from which the sea takes its shallows and its surf, and the square of metres it covers.
struct ShoreMap {
    TexturePtr texture;
    float extent = 0;
};

/// The sun and the sky.
void AddSky(Node& root, const Climate& climate);
/// The sea in its three qualities, and the trigger that shot falls into.
void AddSea(Node& root, const Climate& climate, const ShoreMap& shores);

}  // namespace Quorvane
