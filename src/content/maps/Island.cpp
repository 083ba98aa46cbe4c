/*
 * Turns a landform's profile and an island's plan into ground, a shoreline and plants. At is the
 * one source of the shape: the shoreline, the ground mesh and the spots for plants are all sampled
 * from it, which keeps them in agreement. Segments sets how many corners go round, for the
 * shoreline and the ground alike. The noise and the random draws hang on the plan alone, so the
 * same landform and plan give the same island again.
 */
#include "content/maps/Island.h"

#include "content/maps/Props.h"
#include "content/modelling/Patterns.h"

namespace Quorvane {
namespace {

constexpr float SkirtDepth = 2.5f;
constexpr Color Snow = Color::Hex(0xf6f9ff);

/// Square metres of island to each attempt at planting something.
float RoomPerPlant(Flora flora) {
    return flora == Flora::Heath ? 900 : flora == Flora::Jungle ? 130 : 260;
}

// Low palm islands, under 14 m, grow only palms; higher up about one plant in four is a palm and
// the rest are crowns. With an infinite snow line no pine is snowy.
MeshBuilder Plant(const Landform& form, float height, Random& random) {
    const Color leaves = Math::Lerp(form.cover.Scaled(0.82f), form.lightCover.Scaled(0.9f), random.Value());
    switch (form.flora) {
        case Flora::Palms:
            return height < 14 || random.Next(4) == 0 ? Props::Palm(random) : Props::Crown(leaves, random);
        case Flora::Pines: return Props::Pine(height > form.snowLine * 0.6f, random);
        case Flora::Heath: return Props::Crown(leaves.Scaled(0.8f), random);
        case Flora::Jungle: break;
    }
    return Props::Crown(leaves, random);
}

}  // namespace

Island::Island(const Landform& landform, const IslandPlan& plan)
    : _form(&landform),
      _plan(plan),
      _seed(Math::RoundToInt(std::abs(plan.center.x * 7 + plan.center.y * 13 + plan.height))) {}

// Always even, from 12 to 52, since BuildGround merges corners in pairs and alternates its
// diagonals round the ring. Radii of 22 and 18 give 40 / 7, rounded to 6, so 12 segments; 330 and
// 170 reach the cap of 52.
int Island::Segments() const {
    return 2 * Math::Clamp(Math::RoundToInt((_plan.radius.x + _plan.radius.y) / 7), 6, 26);
}

// Adding the centre samples one field shared by the whole map, so islands of equal size still get
// different hills.
float Island::NoiseAt(Vec2 local, float wavelength) const {
    const Vec2 at = (local + _plan.center) / wavelength + 100.f;
    return Math::Noise(at.x, at.y);
}

Vec3 Island::At(float around, float inland) const {
    const auto& profile = _form->profile;
    const float step = inland * static_cast<float>(profile.size() - 1);
    // Needs a profile of at least two points. The cap lets inland = 1 end on the last point
    // instead of reading past it. With five points, inland 0.6 gives step 2.4: 0.4 of the way from
    // point 2 to point 3.
    const size_t below = std::min(static_cast<size_t>(step), profile.size() - 2);
    const Vec2 section = Math::Lerp(profile[below], profile[below + 1], step - static_cast<float>(below));

    // Bays and headlands run all the way up; ribs and ledges change from one level to the next.
    const float coast = 0.74f + 0.42f * TilingNoise({around, 0}, {6, 1}, 3, _seed);
    const auto jut = [&](float level) {
        const float ribs = TilingNoise({around, level * 0.5f}, {Segments() / 2, 6}, 2, _seed + 5) - 0.5f;
        return 1 + 5 * ribs * _form->ruggedness * Ramp(-0.1f, 0.25f, level);
    };
    // No rib or ledge juts out past the waterline: the shore's wall stands there, and a ship that meets it must not lie
    // under land that she is seen to be on.
    const float reach = coast * std::min((1 - section.x) * jut(inland), (1 - profile.front().x) * jut(0));
    const Vec2 direction(std::sin(2 * Math::Pi * around), std::cos(2 * Math::Pi * around));
    Vec3 point =
        Math::Euler(0, _plan.yaw, 0) * Vec3(direction.x * _plan.radius.x, 0, direction.y * _plan.radius.y) * reach;

    const float size = std::min(_plan.radius.x, _plan.radius.y);
    const Vec2 flat(point.x, point.z);
    const float hills = NoiseAt(flat, size * 0.8f) - 0.5f + 0.4f * (NoiseAt(flat, size * 0.27f) - 0.5f);
    // The floor of 0.25 keeps deep hollows from sinking the land. For a height of 78, section.y of
    // 0.5, hilliness 0.5 and hills of -0.3 the factor is 0.7 and the point stands at 27.3.
    point.y = _plan.height * section.y * std::max(1 + 2 * _form->hilliness * hills, 0.25f);
    return point;
}

// Samples the same turns as ring 0 of BuildGround, which is never merged, so wall and drawn
// waterline share their corners.
std::vector<Vec2> Island::Shoreline() const {
    std::vector<Vec2> shoreline;
    for (int segment = 0; segment < Segments(); ++segment) {
        const Vec3 point = Center() + At(static_cast<float>(segment) / static_cast<float>(Segments()), 0);
        shoreline.emplace_back(point.x, point.z);
    }
    return shoreline;
}

// The order of the tests decides: shore wins over snow, snow over cover, and bare rock is what
// remains. Facets below zero, such as the skirt's, get the darker shore.
Color Island::ColorOf(Vec3 center, Vec3 normal) const {
    const float patch = NoiseAt({center.x, center.z}, 12 + (_plan.radius.x + _plan.radius.y) / 6);
    if (center.y < _form->shoreHeight) return _form->shore.Scaled(center.y < 0 ? 0.85f : 1);
    // The patch moves the snow line about: 0.5 leaves it where it is, 0.25 lowers it to 0.8 of its
    // height. Higher up, snow also clings to steeper ground; at 90 m the limit is 0.42 instead of
    // 0.52.
    if (center.y > _form->snowLine * (0.6f + 0.8f * patch) && normal.y > 0.52f - center.y / 900) return Snow;
    if (normal.y > _form->coverSlope + (patch - 0.5f) * 0.3f)
        return Math::Lerp(_form->cover, _form->lightCover, Ramp(0.25f, 0.75f, patch));
    // Height counts far more than horizontal distance here, which draws the rock in nearly level
    // bands.
    const float stratum = Math::Noise(center.y / 9 + static_cast<float>(_seed % 50), (center.x + center.z) / 40);
    return Math::Lerp(_form->darkRock, _form->rock, Ramp(0.2f, 0.7f, stratum));
}

MeshBuilder Island::BuildGround(bool coarse) const {
    MeshBuilder mesh;
    mesh.textureSize = {46, 30};
    // Every corner of the waterline, even from afar: the shore's wall runs through them.
    const int segments = Segments();
    // A whole number of rings for each stretch of the profile, so its points fall on rings. With
    // 52 segments and five points that makes 12 rings, or 4 when coarse.
    const int rings = static_cast<int>(_form->profile.size() - 1) * (coarse ? 1 : 1 + Segments() / 24);
    const auto corner = [&](int segment, int ring) {
        // Towards the summit corners merge in pairs, or the facets would narrow into spokes.
        const int merged = ring * 10 > rings * 7 && segments > 16 ? segment / 2 * 2 : segment;
        const Vec3 point =
            At(static_cast<float>(merged % segments) / segments, static_cast<float>(std::max(ring, 0)) / rings);
        // Ring -1 repeats the waterline, pushed outwards and down, so that the ground goes on
        // below the water's surface.
        return ring < 0 ? point + Math::Normalized(point) * 2.f - Math::Up * SkirtDepth : point;
    };
    const auto facet = [&](Vec3 a, Vec3 b, Vec3 c) {
        // Merged corners, and a summit where the ring closes to one point, leave triangles without
        // area, which have no normal.
        if (a == b || b == c || c == a) return;
        const Vec3 normal = Math::Normalized(glm::cross(b - a, c - a));
        mesh.Face({a, b, c}, normal, ColorOf((a + b + c) / 3.f, normal));
    };
    for (int ring = -1; ring < rings; ++ring) {
        for (int segment = 0; segment < segments; ++segment) {
            const std::array quad{corner(segment, ring), corner(segment + 1, ring), corner(segment + 1, ring + 1),
                                  corner(segment, ring + 1)};
            // Neighbouring quads are cut along opposite diagonals. The 2 keeps the sum from going
            // negative at ring -1.
            const int split = (segment + ring + 2) % 2;
            facet(quad[split], quad[split + 1], quad[split + 2]);
            facet(quad[split + 2], quad[(split + 3) % 4], quad[split]);
        }
    }
    return mesh;
}

MeshBuilder Island::BuildGrowth(int thinning) const {
    MeshBuilder mesh;
    Random random(_seed);
    const int attempts =
        std::min(Math::RoundToInt(Math::Pi * _plan.radius.x * _plan.radius.y / RoomPerPlant(_form->flora)), 150);
    for (int attempt = 0; attempt < attempts; ++attempt) {
        // More of them low down, where there is more ground.
        const float around = random.Value(), inland = 0.12f + 0.85f * std::pow(random.Value(), 1.4f);
        const Vec3 spot = At(around, inland);
        const Vec3 normal =
            Math::Normalized(glm::cross(At(around + 0.01f, inland) - spot, At(around, inland + 0.02f) - spot));
        // Built before the spot is judged, so a rejected or thinned plant uses up the same random
        // draws. A thinned growth is therefore a subset of the full one, in the same places.
        // `thinning` must be at least 1.
        const MeshBuilder plant = Plant(*_form, spot.y, random);
        const Mat4 pose = Pose(spot - Math::Up * 0.8f, random.Range(0.f, 360.f), Vec3(random.Range(0.8f, 1.3f)));
        const bool holds = _form->flora == Flora::Jungle ? spot.y > _plan.height * 0.3f : normal.y > 0.55f;
        if (holds && attempt % thinning == 0 && spot.y > 1 && spot.y < _form->snowLine * 1.2f) mesh.Append(plant, pose);
    }
    // Boulders come last and only in the full growth, so they leave the plants' draws alone.
    for (int boulder = 0; thinning == 1 && boulder < Segments() / 5; ++boulder) {
        const Vec3 spot = At(random.Value(), 0) * 0.98f;
        mesh.Append(Props::Boulder(_form->rock, random),
                    Pose(spot, random.Range(0.f, 360.f), Vec3(random.Range(2.f, 5.f))));
    }
    return mesh;
}

}  // namespace Quorvane
