#pragma once

#include <optional>
#include <vector>

#include "core/Game.h"
#include "platform/render/Renderer.h"

namespace Quorvane {

/// The ground of a scene's islands as it is drawn, for asking how high the land that a player sees stands at a point.
/// The game itself never asks: its ships and cameras meet the islands' colliders. It copies the ground as it stands,
/// which does not move while its map is loaded.
class DrawnLand {
public:
    explicit DrawnLand(const Engine& engine);
    /// Only the islands at or under that node.
    explicit DrawnLand(const Node& root);

    /// The highest drawn ground over that point of the sea's plane, or nothing over open water.
    std::optional<float> HeightAt(Vec2 point) const;
    /// Whether it found no island.
    bool Empty() const { return _islands.empty(); }

private:
    /// One island's ground in world space, its triangles sorted into square cells of the sea's plane.
    struct Ground {
        std::vector<Vec3> corners;  // Three for each triangle.
        Vec2 min{}, max{};
        int columns = 0, rows = 0;
        std::vector<std::vector<uint32_t>> cells;  // The triangles that reach into each cell, row by row.
    };

    void Add(const std::vector<MeshRenderer*>& renderers);

    std::vector<Ground> _islands;
};

}  // namespace Quorvane
