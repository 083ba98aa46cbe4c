/*
 * Copies the triangles of island ground meshes into world space and answers how high that ground
 * stands over a point. Both constructors hand their renderers to Add, which keeps the ones it
 * recognises and sorts their triangles into a grid of square cells. HeightAt then looks into one
 * cell of each island whose bounds hold the point and tests just the triangles listed there. In
 * the Vec2 values here, y stands for world z.
 */
#include "content/maps/DrawnLand.h"

#include "platform/render/Mesh.h"
#include "platform/scene/Engine.h"

namespace Quorvane {
namespace {

/// Metres.
constexpr float CellSize = 8;

/// The height at `point` of the triangle's plane, when the point lies inside it seen from above.
std::optional<float> HeightOver(Vec2 point, Vec3 a, Vec3 b, Vec3 c) {
    // With a = (0, 1, 0), b = (8, 3, 0), c = (0, 5, 8) and the point (2, 4), area is 64, u is 0.25
    // and v is 0.5, so the height is 1 + 0.25 * 2 + 0.5 * 4 = 3.5.
    const Vec2 ab(b.x - a.x, b.z - a.z), ac(c.x - a.x, c.z - a.z), ap(point.x - a.x, point.y - a.z);
    const float area = ab.x * ac.y - ab.y * ac.x;
    // An upright triangle covers nothing from above and would divide by zero. The sign of the area
    // cancels in u and v, so either winding works.
    if (area == 0) return std::nullopt;
    const float u = (ap.x * ac.y - ap.y * ac.x) / area, v = (ab.x * ap.y - ab.y * ap.x) / area;
    if (u < 0 || v < 0 || u + v > 1) return std::nullopt;
    return a.y + u * (b.y - a.y) + v * (c.y - a.y);
}

}  // namespace

DrawnLand::DrawnLand(const Engine& engine) {
    Add(engine.FindAll<MeshRenderer>(Search::IncludeInactive));
}

DrawnLand::DrawnLand(const Node& root) {
    Add(root.FindAllInChildren<MeshRenderer>(Search::IncludeInactive));
}

void DrawnLand::Add(const std::vector<MeshRenderer*>& renderers) {
    // Each island carries its near ground under this name, and that is what a player sees from the water.
    for (const auto* renderer : renderers) {
        const Node& node = renderer->GetNode();
        if (node.Name() != "Ground" || !node.Parent() || node.Parent()->Name() != "Island" || !renderer->mesh) continue;
        Ground& island = _islands.emplace_back();
        const auto& vertices = renderer->mesh->Vertices();
        const auto& indices = renderer->mesh->Indices();
        island.corners.reserve(indices.size());
        island.min = Vec2(Math::Infinity);
        island.max = Vec2(-Math::Infinity);
        for (const uint32_t index : indices) {
            const Vec3 corner = node.TransformPoint(vertices.at(index).position);
            island.corners.push_back(corner);
            island.min = glm::min(island.min, Vec2(corner.x, corner.z));
            island.max = glm::max(island.max, Vec2(corner.x, corner.z));
        }
        // Without corners the bounds are still infinite and could not be turned into a cell count.
        if (island.corners.size() < 3) {
            _islands.pop_back();
            continue;
        }
        // The extra cell takes the remainder: 20 m make two whole cells and a third.
        island.columns = static_cast<int>((island.max.x - island.min.x) / CellSize) + 1;
        island.rows = static_cast<int>((island.max.y - island.min.y) / CellSize) + 1;
        island.cells.resize(static_cast<size_t>(island.columns) * island.rows);
        const auto cellOf = [&](float at, float from, int count) {
            return std::clamp(static_cast<int>((at - from) / CellSize), 0, count - 1);
        };
        for (uint32_t triangle = 0; 3 * triangle + 2 < island.corners.size(); ++triangle) {
            Vec2 low(Math::Infinity), high(-Math::Infinity);
            for (int k = 0; k < 3; ++k) {
                const Vec3 corner = island.corners[3 * triangle + k];
                low = glm::min(low, Vec2(corner.x, corner.z));
                high = glm::max(high, Vec2(corner.x, corner.z));
            }
            // Listed by bounding box, so a triangle may stand in cells it does not touch, but it
            // is not missing from one that it does.
            for (int row = cellOf(low.y, island.min.y, island.rows); row <= cellOf(high.y, island.min.y, island.rows);
                 ++row) {
                for (int column = cellOf(low.x, island.min.x, island.columns);
                     column <= cellOf(high.x, island.min.x, island.columns); ++column)
                    island.cells[static_cast<size_t>(row) * island.columns + column].push_back(triangle);
            }
        }
    }
}

std::optional<float> DrawnLand::HeightAt(Vec2 point) const {
    std::optional<float> highest;
    for (const Ground& island : _islands) {
        // Must come before the cell lookup, whose casts are held back at the upper end only.
        if (point.x < island.min.x || point.x > island.max.x || point.y < island.min.y || point.y > island.max.y)
            continue;
        const int column = std::min(static_cast<int>((point.x - island.min.x) / CellSize), island.columns - 1);
        const int row = std::min(static_cast<int>((point.y - island.min.y) / CellSize), island.rows - 1);
        for (const uint32_t triangle : island.cells[static_cast<size_t>(row) * island.columns + column]) {
            const Vec3* corner = &island.corners[3 * triangle];
            // The first hit seeds the maximum, so ground below zero counts too.
            if (const auto height = HeightOver(point, corner[0], corner[1], corner[2]))
                highest = std::max(highest.value_or(*height), *height);
        }
    }
    return highest;
}

}  // namespace Quorvane
