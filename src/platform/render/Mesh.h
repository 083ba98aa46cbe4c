#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/render/Bitmap.h"
#include "platform/render/Bounds.h"
#include "platform/render/GpuObject.h"

namespace Platform {

/// One corner of a mesh. Shaders read the members at attribute locations 0 to 4, in this order.
struct Vertex {
    Vec3 position{};
    Vec3 normal{0, 1, 0};
    Vec2 uv{};
    Color32 color{255, 255, 255, 255};
    /// How far the vertex moves at the full weight of the mesh's blend shape.
    Vec3 shapeOffset{};
};

/// Triangles built at run time. Their front is the side from which the corners run clockwise.
/// The mesh reaches the GPU when it is first drawn.
class Mesh {
public:
    Mesh() = default;
    Mesh(std::vector<Vertex> vertices, std::vector<std::uint32_t> indices);

    /// Replaces the geometry. Throws when an index has no vertex or a triangle is incomplete.
    void Set(std::vector<Vertex> vertices, std::vector<std::uint32_t> indices);
    /// Gives each vertex the mean normal of the triangles around it.
    void RecalculateNormals();

    const std::vector<Vertex>& Vertices() const { return _vertices; }
    const std::vector<std::uint32_t>& Indices() const { return _indices; }
    int TriangleCount() const { return static_cast<int>(_indices.size() / 3); }
    /// Holds the mesh at every weight of its blend shape.
    const Bounds& LocalBounds() const { return _bounds; }

    /// Draws with whatever shader is in use.
    void Draw();

private:
    void CreateBuffers();

    std::vector<Vertex> _vertices;
    std::vector<std::uint32_t> _indices;
    Bounds _bounds;
    GpuObject _vertexArray, _vertexBuffer, _indexBuffer;
    bool _uploaded = false;
};

using MeshPtr = std::shared_ptr<Mesh>;

/// Appends the two triangles of a quad whose corners are given in clockwise order.
void AddQuad(std::vector<std::uint32_t>& indices, std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d);

/// A rectangle centred on the origin of the xz plane, facing up, with u along x and v along z.
MeshPtr MakePlane(Vec2 size);

}  // namespace Platform
