/*
 * Builds flat meshes by laying out a sheet of cells and asking a function where each corner goes;
 * the grid and the sector each supply their own. Splitting a mesh gives each triangle its own
 * vertices for faceted lighting.
 */
#include "core/util/MeshUtils.h"

#include <numeric>

#include "base/Format.h"
#include "core/util/Utils.h"

namespace Quorvane::MeshUtils {
namespace {

void CheckVertexCount(int64_t count) {
    constexpr int MostVertices = 65'000;
    if (count > MostVertices) throw std::length_error(Format("Too much vertices to create: {0}", count));
}

/// A sheet of quads; `place` maps 0..1 across and 0..1 along to x and z.
MeshPtr CreateSheet(int columns, int rows, const std::function<Vec2(Vec2)>& place) {
    if (columns < 1 || rows < 1) throw std::invalid_argument("A mesh needs at least one cell");
    // A sheet has one more line of corners than cells each way: 254 by 254 cells need 255 * 255 =
    // 65,025 vertices and are refused. The 64-bit ones keep the sums and the product from
    // overflowing.
    CheckVertexCount((columns + int64_t{1}) * (rows + int64_t{1}));

    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
    for (int row = 0; row <= rows; ++row) {
        for (int column = 0; column <= columns; ++column) {
            const Vec2 uv = Vec2(column, row) / Vec2(columns, rows);
            const Vec2 point = place(uv);
            const auto corner = static_cast<uint32_t>(vertices.size());
            vertices.push_back({.position = {point.x, 0, point.y}, .uv = uv});
            // Corners on the last row or column start no cell. The others refer ahead to vertices
            // not yet added: with 2 columns, corner 1 uses 1, 4, 5 and 2.
            if (row < rows && column < columns)
                AddQuad(indices, corner, corner + columns + 1, corner + columns + 2, corner + 1);
        }
    }
    return std::make_shared<Mesh>(std::move(vertices), std::move(indices));
}

}  // namespace

MeshPtr CreateGrid(float sizeX, float sizeZ, int divisionX, int divisionZ, bool sharedVertices) {
    const MeshPtr grid = CreateSheet(divisionX, divisionZ, [=](Vec2 uv) { return (uv - 0.5f) * Vec2(sizeX, sizeZ); });
    return sharedVertices ? grid : SplitTriangles(*grid);
}

MeshPtr CreateSector(float nearRadius, float farRadius, float angle, int steps) {
    return CreateSheet(steps, 1, [=](Vec2 uv) {
        return Utils::CirclePoint({}, Math::Lerp(nearRadius, farRadius, uv.y), (uv.x - 0.5f) * angle);
    });
}

MeshPtr SplitTriangles(const Mesh& mesh) {
    CheckVertexCount(std::ssize(mesh.Indices()));
    std::vector<Vertex> vertices;
    for (const uint32_t index : mesh.Indices()) vertices.push_back(mesh.Vertices()[index]);
    std::vector<uint32_t> indices(vertices.size());
    std::iota(indices.begin(), indices.end(), 0);

    auto split = std::make_shared<Mesh>(std::move(vertices), std::move(indices));
    // With no vertex shared, each one can take the normal of its own triangle.
    split->RecalculateNormals();
    return split;
}

}  // namespace Quorvane::MeshUtils
