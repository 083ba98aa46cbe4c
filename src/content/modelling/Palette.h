#pragma once

#include "core/Game.h"
#include "platform/render/Material.h"

namespace Quorvane {

/// The textures and materials that models share. Each texture is painted when it is first drawn.
class Palette : public System {
public:
    explicit Palette(Engine& engine);

    /// Planked wood under the vertex colours: ships, piers, houses.
    MaterialPtr timber;
    /// Mottled rock and turf under the vertex colours.
    MaterialPtr ground;
    /// Vertex colours alone, seen from both sides: leaves, birds, shot.
    MaterialPtr plain;
    MaterialPtr rope;

    /// A billow, lit from above.
    MaterialPtr smoke;
    /// A soft point of light, added to what is behind it.
    MaterialPtr glow;
    /// A ball of fire, and a tongue of it that stands upright.
    MaterialPtr flame, tongue;
    /// A burst of droplets.
    MaterialPtr spray;
    /// A jagged chip of wood or cloth.
    MaterialPtr splinter;
    /// A ribbon with soft edges, for trails in the air.
    MaterialPtr streak;

    // These lie on the swell.
    /// Vertex colours alone, under all foam.
    MaterialPtr shade;
    MaterialPtr foamRing;
    MaterialPtr foamPatch;
    MaterialPtr wake;
    /// Broken water along the bottom edge of the picture, streaming aft along u.
    MaterialPtr wash;

    /// Sailcloth that tears as its cutoff rises.
    MaterialPtr Sailcloth(TexturePtr picture) const;
    MaterialPtr Bunting(TexturePtr picture) const;

private:
    TexturePtr _tears;
};

}  // namespace Quorvane
