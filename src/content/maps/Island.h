#pragma once

#include <vector>

#include "content/modelling/MeshBuilder.h"

namespace Quorvane {

enum class Flora { Palms, Pines, Heath, Jungle };

/// A kind of coast: how its islands rise from the water and what covers them.
struct Landform {
    /// From the shore to the summit: the share of the way in, and the share of the height.
    std::vector<Vec2> profile;
    /// How far rock juts in and out, as a share of the radius.
    float ruggedness = 0.04f;
    /// How far the height differs from place to place.
    float hilliness = 0.5f;

    Color shore;
    /// Metres up to which the shore's colour reaches.
    float shoreHeight = 2;
    Color rock, darkRock;
    Color cover, lightCover;
    /// Ground whose normal is more upright than this is covered.
    float coverSlope = 0.7f;
    /// Metres above which snow lies.
    float snowLine = Math::Infinity;
    /// Metres of pale water around it.
    float shallows = 40;
    Flora flora = Flora::Palms;
};

/// Where an island lies.
struct IslandPlan {
    Vec2 center;
    /// Across and along, before it is turned.
    Vec2 radius;
    float height;
    float yaw = 0;
};

/// The shape of one island. Its meshes are built around its own centre.
class Island {
public:
    /// `landform` must outlive it.
    Island(const Landform& landform, const IslandPlan& plan);

    const Landform& Form() const { return *_form; }
    const IslandPlan& Plan() const { return _plan; }
    Vec3 Center() const { return {_plan.center.x, 0, _plan.center.y}; }

    /// A point of the ground: `around` is the share of a turn, `inland` runs through the profile from 0 to 1.
    Vec3 At(float around, float inland) const;
    /// The waterline, in world x and z.
    std::vector<Vec2> Shoreline() const;

    /// Faceted ground, whose shore above the sea lies within `Shoreline`. A coarse one has fewer rings.
    MeshBuilder BuildGround(bool coarse) const;
    /// Trees and boulders; each `thinning`-th of them.
    MeshBuilder BuildGrowth(int thinning) const;

private:
    int Segments() const;
    Color ColorOf(Vec3 center, Vec3 normal) const;
    float NoiseAt(Vec2 local, float wavelength) const;

    const Landform* _form;
    IslandPlan _plan;
    int _seed;
};

}  // namespace Quorvane
