/*
 * Keeps the shores of a map as closed outlines and measures signed distance to them, negative on
 * land. The sea's shore map and the chart are both painted from that distance, texel by texel.
 * Shores have to be added before either picture is asked for, since later ones do not appear in
 * it. Apart from this, the free functions turn an island into scene nodes: ground and growth in
 * near and far versions, plus one collider made of a shore wall and the coarse ground.
 */
#include "content/maps/Coast.h"

#include "content/modelling/Palette.h"
#include "content/modelling/Patterns.h"
#include "core/Layers.h"
#include "platform/physics/Collider.h"
#include "platform/render/Renderer.h"
#include "presentation/environment/QualityObjects.h"

namespace Quorvane {
namespace {

constexpr int ShoreMapPixels = 512;
constexpr int ChartPixels = 384;
/// Metres from the shore in which waves break.
constexpr float SurfWidth = 13;
/// High enough for any hull, and under the chain shot.
constexpr float WallTop = 9;
constexpr float WallBottom = -12;
/// Metres from its shore at which an island loses detail.
constexpr float NearRange = 330;

Color ChartColor(float distance, Vec2 at, const Landform& landform) {
    // Zero on a grid line and 0.5 midway between two, with lines at each fifth of the chart: 0.2
    // gives 0 and 0.3 gives 0.5. The line fades out by 0.014 of a cell, about one pixel.
    const Vec2 offGrid = glm::abs(glm::fract(at * 5.f + 0.5f) - 0.5f);
    Color water = Math::Lerp(Color::Hex(0x2f7f9c), Color::Hex(0x143a58), Ramp(0, 45, distance));
    water = Math::Lerp(water, Color::Hex(0x6fa7bd), 0.25f * Ramp(0.014f, 0.004f, std::min(offGrid.x, offGrid.y)));
    // A finite snow line turns the heart of an island pale grey instead of its usual cover.
    const Color inland = Math::Lerp(landform.lightCover, std::isinf(landform.snowLine) ? landform.cover : Grey(0.92f),
                                    Ramp(-10, -40, distance));
    const Color land = Math::Lerp(Color::Hex(0xead9a6), inland, Ramp(-4, -9, distance));
    // The blend spans 3 metres, about one pixel on a chart of 1000 metres, which smooths the
    // coastline.
    return Math::Lerp(land, water, Ramp(-1.5f, 1.5f, distance));
}

MeshRenderer& AddPart(Node& island, std::string name, const MeshBuilder& mesh, MaterialPtr material,
                      DetailRange range) {
    auto& renderer = island.AddChild(std::move(name)).Add<MeshRenderer>(mesh.Build(), std::move(material));
    renderer.detailRange = range;
    return renderer;
}

}  // namespace

void Coast::Add(Outline outline) {
    // The bounds start inside out so that the first point sets both. An outline without points
    // keeps them so, and the box test then answers with the limit before any point is read.
    Shore& shore = _shores.emplace_back(Shore{std::move(outline), Vec2(Math::Infinity), Vec2(-Math::Infinity)});
    for (const Vec2& point : shore.points) {
        shore.min = glm::min(shore.min, point);
        shore.max = glm::max(shore.max, point);
    }
}

float Coast::Shore::DistanceAt(Vec2 point, float limit) const {
    // A point further than the limit from the box is at least that far from the shore, so the walk
    // along the edges can be skipped.
    if (point.x < min.x - limit || point.x > max.x + limit || point.y < min.y - limit || point.y > max.y + limit)
        return limit;
    float nearest = Math::Infinity;
    bool inside = false;
    // Starting from the last point closes the outline. The first must not be repeated at the end,
    // as an edge without length would divide by zero below.
    Vec2 from = points.back();
    for (const Vec2& to : points) {
        const Vec2 edge = to - from, offset = point - from;
        // Clamping keeps the nearest spot on the edge itself. Distances stay squared until the
        // end, to take a single root.
        nearest = std::min(
            nearest, Math::SqrLength(offset - edge * Math::Clamp01(glm::dot(offset, edge) / glm::dot(edge, edge))));
        // Counts the edges crossed on the way towards +x; an odd number means inside. Comparing
        // the ends this way counts a shared corner once and skips level edges, so edge.y is never
        // zero here. In a square from 0 to 10, the point (4, 5) crosses one edge and reads -4.
        if ((from.y > point.y) != (to.y > point.y) && offset.x < edge.x * offset.y / edge.y) inside = !inside;
        from = to;
    }
    return inside ? -std::sqrt(nearest) : std::min(std::sqrt(nearest), limit);
}

float Coast::DistanceAt(Vec2 point, float limit) const {
    // The running minimum becomes the next shore's limit, so distant ones drop out early. It is
    // held at zero or above because it turns negative on land. Where shores overlap the deepest
    // reading wins: -5 and then -12 give -12.
    for (const Shore& shore : _shores) limit = std::min(limit, shore.DistanceAt(point, std::max(limit, 0.f)));
    return limit;
}

ShoreMap Coast::MakeShoreMap(float extent) const {
    // The painter owns a copy of the shores, so it does not depend on this Coast staying alive.
    const auto colorAt = [shores = _shores, extent](Vec2 at) {
        Color texel{0, 0, 1};
        // The border is stretched out to the horizon, so it must be open sea.
        if (std::max(std::abs(at.x - 0.5f), std::abs(at.y - 0.5f)) > 0.495f) return texel;
        for (const Shore& shore : shores) {
            const float shade = std::min(shore.height * 0.5f, 45.f);
            // The furthest that any of the three effects reaches, 1.3 being the most that the
            // banks can stretch the shallows. A new effect with a longer reach has to be included,
            // or it would be cut off.
            const float limit = std::max({shore.shallows * 1.3f, shade, SurfWidth});
            const float distance = shore.DistanceAt((at - 0.5f) * extent, limit);
            if (distance >= limit) continue;
            const float banks = 0.7f + 0.6f * TilingNoise(at, {48, 48}, 2);
            // Red is shallow water, green is surf and blue falls where a high island darkens the
            // sea. Taking the strongest value means that neighbouring islands do not add up and
            // their order does not matter.
            texel.r = std::max(texel.r, Ramp(shore.shallows * banks, 0, distance));
            texel.g = std::max(texel.g, 1 - distance / SurfWidth);
            // Islands up to 45 metres high cast no shade, and those from 90 cast it in full.
            texel.b = std::min(texel.b, 1 - Ramp(shade, 0, distance) * Ramp(45, 90, shore.height));
        }
        return texel;
    };
    return {PaintTexture(ShoreMapPixels, ShoreMapPixels, colorAt, {.mipmaps = false}), extent};
}

Bitmap Coast::DrawChart(float extent, const Landform& landform) const {
    // The limit of 45 is where ChartColor reaches its deepest water, so raising one calls for
    // raising the other.
    const auto colorAt = [&](Vec2 at) { return ChartColor(DistanceAt((at - 0.5f) * extent, 45), at, landform); };
    return PaintTexture(ChartPixels, ChartPixels, colorAt)->Pixels();
}

std::vector<Vec3> ShoreWall(const std::vector<Vec2>& outline) {
    std::vector<Vec3> corners;
    Vec2 from = outline.back();
    for (const Vec2& to : outline) {
        const Vec3 a(from.x, WallBottom, from.y), b(from.x, WallTop, from.y), c(to.x, WallTop, to.y),
            d(to.x, WallBottom, to.y);
        // Two triangles for an edge, turning the same way, so the side that the wall faces follows
        // from the order of the outline's points.
        corners.insert(corners.end(), {a, b, c, c, d, a});
        from = to;
    }
    return corners;
}

void AddIsland(Node& root, const Island& island) {
    const auto& palette = root.GetEngine().Get<Palette>();
    Node& node = root.AddChild("Island");
    // Battle maps build their navigation around this layer, so an island outside it would not
    // count as an obstacle.
    node.SetLayer(Layers::Ground);
    node.SetLocalPosition(island.Center());

    // The larger radius is added because the range is counted from the centre: radii of 78 and 118
    // give 448.
    const float near = NearRange + std::max(island.Plan().radius.x, island.Plan().radius.y);
    AddPart(node, "Ground", island.BuildGround(false), palette.ground, {0, near});
    // The coarse mesh is kept for the collider, which is therefore the same whichever version is
    // on show.
    const MeshPtr coarse = AddPart(node, "FarGround", island.BuildGround(true), palette.ground, {near}).mesh;
    AddPart(node, "Growth", island.BuildGrowth(1), palette.plain, {0, near});
    AddPart(node, "FarGrowth", island.BuildGrowth(3), palette.plain, {near, near * 2.2f})
        .GetNode()
        .Add<ActiveDependsOnQuality>()
        .minGraphicsLevel = 1;

    auto triangles = std::make_shared<TriangleList>(ShoreWall(island.Shoreline()));
    // The shoreline is in map coordinates, while the collider is relative to the node. This has to
    // happen before the ground is appended, as its vertices are already relative to the centre.
    for (Vec3& corner : *triangles) corner -= island.Center();
    // Drawn in a little, so that a hull meets the wall before any slope.
    for (uint32_t index : coarse->Indices())
        triangles->push_back(coarse->Vertices()[index].position * Vec3(0.9f, 1, 0.9f));
    node.Add<MeshCollider>().triangles = triangles;
}

void AddDistantIsland(Node& root, const Island& island) {
    // Coarse ground alone, without growth, collider or layer, so ships and navigation get nothing
    // from it.
    AddPart(root, "DistantIsland", island.BuildGround(true), root.GetEngine().Get<Palette>().ground, {})
        .GetNode()
        .SetLocalPosition(island.Center());
}

}  // namespace Quorvane
