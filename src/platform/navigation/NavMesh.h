#pragma once

#include <memory>
#include <span>
#include <vector>

#include "base/Math.h"

class dtNavMesh;
class dtNavMeshQuery;

namespace Platform {

/// The level rectangle that agents may cross, and how much room they need.
struct NavMeshSettings {
    Vec3 center{};  // Agents move at this height.
    Vec2 size{1000, 1000};
    float clearance = 20;  // Kept between an agent and any obstacle.
    float depth = 2;       // Obstacles further below the surface than this do not block it.
    float cellSize = 5;    // Baking time grows with the number of cells.
};

/// The open parts of a level surface, as polygons that paths can be searched on.
class NavMesh {
public:
    /// Bakes the mesh around the obstacles, given as three world positions for each triangle. Throws when nothing is
    /// left open.
    NavMesh(const NavMeshSettings& settings, std::span<const Vec3> obstacleTriangles);
    ~NavMesh();

    /// The open point nearest to a position.
    Vec3 Nearest(Vec3 position) const;
    /// The corners of the shortest way, without the start. It ends as near to the goal as it can get.
    std::vector<Vec3> FindPath(Vec3 start, Vec3 goal) const;
    /// Where a straight move ends when it slides along the edges it meets.
    Vec3 Slide(Vec3 start, Vec3 goal) const;

private:
    struct Location;

    Location Locate(Vec3 position) const;
    Vec3 OnSurface(Vec3 position) const { return {position.x, _settings.center.y, position.z}; }

    NavMeshSettings _settings;
    std::unique_ptr<dtNavMesh, void (*)(dtNavMesh*)> _mesh;
    std::unique_ptr<dtNavMeshQuery, void (*)(dtNavMeshQuery*)> _query;
};

}  // namespace Platform
