#pragma once

#include "core/Game.h"
#include "platform/render/Mesh.h"

namespace Quorvane {

/// Flat meshes for debugging views. Each throws for a mesh of more than 65,000 vertices.
namespace MeshUtils {

/// A grid centred on the origin, facing up.
MeshPtr CreateGrid(float sizeX, float sizeZ, int divisionX, int divisionZ, bool sharedVertices = true);
/// A part of a ring, centred on +z and `angle` degrees wide.
MeshPtr CreateSector(float nearRadius, float farRadius, float angle, int steps);
/// A copy in which no two triangles share a vertex, so that it is lit in facets.
MeshPtr SplitTriangles(const Mesh& mesh);

}  // namespace MeshUtils

/// Marks a node whose normals are of interest. It draws nothing.
class DrawNormals final : public Component {};

}  // namespace Quorvane
