/*
 * Bakes a flat sheet with holes around the obstacles and answers path queries on it. The
 * constructor runs Recast once: triangles become a heightfield, which is filtered and eroded to
 * open cells, grouped into regions, traced as contours and cut into polygons that Detour loads as
 * a single tile. A baking step that reports failure throws through Require. Queries turn a world
 * position into a polygon and a point through Locate and hand both to Detour. Baked heights are
 * rounded to cells, so returned points pass through OnSurface, which restores the height of the
 * settings' center.
 */
#include "platform/navigation/NavMesh.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <Recast.h>

#include <algorithm>
#include <array>
#include <stdexcept>

namespace Platform {
namespace {

constexpr float CellHeight = 0.5f;
constexpr float Headroom =
    1000;  // Anything up to this far above the surface blocks it, such as the roof of a hollow rock.
// Recast counts heights in cells: 1000 / 0.5 gives 2000.
constexpr int HeadroomCells = static_cast<int>(Headroom / CellHeight);
constexpr int ClimbCells = 1;
// In cells, so at the default cell size of 5 a border edge is split after 120 units.
constexpr int MaxEdgeCells = 24;
constexpr float MaxContourErrorCells = 1.3f;
// Areas in cells: at a cell size of 5, an isolated region under 64 cells, or 1600 square units, is
// dropped.
constexpr int MinRegionCells = 64;
constexpr int MergeRegionCells = 400;
constexpr int MaxSearchNodes = 4096;
// Sizes the fixed arrays of the queries too; a longer path keeps its beginning and loses its end.
constexpr int MaxPathPolygons = 512;

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

void Require(bool succeeded) {
    if (!succeeded) throw std::runtime_error("Cannot bake the navigation mesh");
}

// Left-over corners that make no full triangle are ignored.
void Rasterize(rcContext& context, std::span<const Vec3> triangles, unsigned char area, rcHeightfield& field) {
    for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
        Require(
            rcRasterizeTriangle(&context, &triangles[i].x, &triangles[i + 1].x, &triangles[i + 2].x, area, field, 0));
    }
}

/// The cells of the surface that nothing stands in or over, less the clearance.
Owned<rcCompactHeightfield> FindOpenCells(rcContext& context, const NavMeshSettings& settings,
                                          std::span<const Vec3> obstacles) {
    // With a depth of 2, an obstacle whose top is 3 below the center stays under the sheet and
    // blocks nothing, while one that reaches up to 1 below it does.
    const Vec3 floor = settings.center - Vec3(0, settings.depth, 0);
    const Vec3 low = floor - Vec3(settings.size.x / 2, 2 * CellHeight, settings.size.y / 2);
    const Vec3 high = floor + Vec3(settings.size.x / 2, Headroom, settings.size.y / 2);
    int columns = 0;
    int rows = 0;
    rcCalcGridSize(&low.x, &high.x, settings.cellSize, &columns, &rows);

    const Owned<rcHeightfield> field(rcAllocHeightfield(), rcFreeHeightField);
    Require(rcCreateHeightfield(&context, *field, columns, rows, &low.x, &high.x, settings.cellSize, CellHeight));
    const std::array<Vec3, 4> corners{
        {{low.x, floor.y, low.z}, {low.x, floor.y, high.z}, {high.x, floor.y, high.z}, {high.x, floor.y, low.z}}};
    // The surface goes in first: where spans merge, the later one decides if it reaches higher.
    Rasterize(context, std::array{corners[0], corners[1], corners[2], corners[0], corners[2], corners[3]},
              RC_WALKABLE_AREA, *field);
    // The null area keeps the tops of obstacles closed as well, so obstacles can only take cells
    // away.
    Rasterize(context, obstacles, RC_NULL_AREA, *field);
    rcFilterWalkableLowHeightSpans(&context, HeadroomCells, *field);

    Owned<rcCompactHeightfield> cells(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
    // A height of one cell is enough to link neighbours, because the filter has already closed
    // whatever lacks headroom.
    Require(rcBuildCompactHeightfield(&context, 1, ClimbCells, *field, *cells));
    // Rounded up to whole cells: a clearance of 20 takes 4 cells of 5, and 21 would take 5. The
    // outer border of the rectangle is eroded as well.
    Require(rcErodeWalkableArea(&context, static_cast<int>(std::ceil(settings.clearance / settings.cellSize)), *cells));
    return cells;
}

Owned<rcPolyMesh> BuildPolygons(const NavMeshSettings& settings, std::span<const Vec3> obstacles) {
    rcContext context(false);
    const auto cells = FindOpenCells(context, settings, obstacles);
    // The regions grow along this distance field, so it has to come first.
    Require(rcBuildDistanceField(&context, *cells));
    Require(rcBuildRegions(&context, *cells, 0, MinRegionCells, MergeRegionCells));

    const Owned<rcContourSet> contours(rcAllocContourSet(), rcFreeContourSet);
    Require(rcBuildContours(&context, *cells, MaxContourErrorCells, MaxEdgeCells, *contours));
    Owned<rcPolyMesh> polygons(rcAllocPolyMesh(), rcFreePolyMesh);
    // Detour accepts no more than DT_VERTS_PER_POLYGON corners for each polygon, so the mesh is
    // cut to that limit.
    Require(rcBuildPolyMesh(&context, *contours, DT_VERTS_PER_POLYGON, *polygons) && polygons->npolys > 0);
    std::fill_n(polygons->flags, polygons->npolys, 1);  // Searches skip polygons without a flag.
    return polygons;
}

void Load(dtNavMesh& mesh, const rcPolyMesh& polygons) {
    dtNavMeshCreateParams parameters{};
    parameters.verts = polygons.verts;
    parameters.vertCount = polygons.nverts;
    parameters.polys = polygons.polys;
    parameters.polyAreas = polygons.areas;
    parameters.polyFlags = polygons.flags;
    parameters.polyCount = polygons.npolys;
    parameters.nvp = polygons.nvp;
    rcVcopy(parameters.bmin, polygons.bmin);
    rcVcopy(parameters.bmax, polygons.bmax);
    parameters.cs = polygons.cs;
    parameters.ch = polygons.ch;

    unsigned char* data = nullptr;
    int size = 0;
    Require(dtCreateNavMeshData(&parameters, &data, &size));
    // The flag makes the mesh the owner of the buffer, which holds its own copy of the polygons.
    Require(dtStatusSucceed(mesh.init(data, size, DT_TILE_FREE_DATA)));
}

}  // namespace

// A polygon of 0 is Detour's null reference: nothing was found.
struct NavMesh::Location {
    dtPolyRef polygon = 0;
    Vec3 point{};
};

// The query keeps a pointer to the mesh. It is declared after the mesh and therefore destroyed
// before it.
NavMesh::NavMesh(const NavMeshSettings& settings, std::span<const Vec3> obstacleTriangles)
    : _settings(settings), _mesh(dtAllocNavMesh(), dtFreeNavMesh), _query(dtAllocNavMeshQuery(), dtFreeNavMeshQuery) {
    Load(*_mesh, *BuildPolygons(settings, obstacleTriangles));
    Require(dtStatusSucceed(_query->init(_mesh.get(), MaxSearchNodes)));
}

NavMesh::~NavMesh() = default;

NavMesh::Location NavMesh::Locate(Vec3 position) const {
    const dtQueryFilter filter;
    const Vec3 center = OnSurface(position);
    // The diagonal plus the distance from the center covers the mesh from wherever the position
    // lies: for 1000 by 1000 and a position 3000 away, about 4414.
    const float wholeMesh = glm::length(_settings.size) + glm::distance(center, _settings.center);
    Location location{.point = center};
    for (const float reach : {_settings.cellSize, wholeMesh}) {
        const Vec3 extents(reach, Headroom, reach);
        _query->findNearestPoly(&center.x, &extents.x, &filter, &location.polygon, &location.point.x);
        // A hit in the small box is final only within its reach. With a reach of 5, a point in the
        // box's corner is 7.07 away, while a nearer one 6 straight ahead may lie outside the box,
        // so the wide search decides.
        if (location.polygon != 0 && glm::distance(OnSurface(location.point), center) <= reach) break;
    }
    return location;
}

Vec3 NavMesh::Nearest(Vec3 position) const {
    return OnSurface(Locate(position).point);
}

std::vector<Vec3> NavMesh::FindPath(Vec3 start, Vec3 goal) const {
    const dtQueryFilter filter;
    const Location from = Locate(start);
    const Location to = Locate(goal);
    std::array<dtPolyRef, MaxPathPolygons> polygons{};
    int polygonCount = 0;
    // Gives the corridor of polygons to cross, which findStraightPath then pulls tight into
    // corners. For a goal that cannot be reached, the corridor ends at the closest polygon found.
    _query->findPath(from.polygon, to.polygon, &from.point.x, &to.point.x, &filter, polygons.data(), &polygonCount,
                     MaxPathPolygons);
    if (polygonCount == 0) return {};

    std::array<Vec3, MaxPathPolygons> corners{};
    int cornerCount = 0;
    _query->findStraightPath(&from.point.x, &to.point.x, polygons.data(), polygonCount, &corners[0].x, nullptr, nullptr,
                             &cornerCount, MaxPathPolygons);
    std::vector<Vec3> path;
    // Corner 0 is the start itself. When start and goal coincide it is the only one, and the path
    // is empty.
    for (int i = 1; i < cornerCount; ++i) path.push_back(OnSurface(corners[i]));
    return path;
}

Vec3 NavMesh::Slide(Vec3 start, Vec3 goal) const {
    const dtQueryFilter filter;
    const Location from = Locate(start);
    std::array<dtPolyRef, MaxPathPolygons> visited{};
    int visitedCount = 0;
    // Stands as the result if the query writes nothing, so the agent then stays on its starting
    // point.
    Vec3 end = from.point;
    // The goal may lie off the mesh. The move spreads only through connected polygons, so it
    // cannot jump across a gap.
    _query->moveAlongSurface(from.polygon, &from.point.x, &goal.x, &filter, &end.x, visited.data(), &visitedCount,
                             MaxPathPolygons);
    return OnSurface(end);
}

}  // namespace Platform
