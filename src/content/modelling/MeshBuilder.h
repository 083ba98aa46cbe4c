#pragma once

#include <functional>
#include <initializer_list>
#include <vector>

#include "core/Game.h"
#include "platform/render/Mesh.h"

namespace Quorvane {

/// A colour that shines by itself under the diffuse shader, as a lit window does.
constexpr Color Glowing(Color color) {
    return color.WithAlpha(0);
}

/// A placement: moved, turned about the vertical, and scaled.
Mat4 Pose(Vec3 position, float yaw = 0, Vec3 scale = Vec3(1));

/// Puts a model together from simple solids, coloured at the vertices. Triangles are wound to agree with their
/// normals, so callers need only say which way a surface faces.
class MeshBuilder {
public:
    /// A point of a surface, from its place across and along it, both 0 to 1. The normal may be left out.
    using Surface = std::function<Vertex(float u, float v)>;

    /// Metres covered by the texture, which is projected on each face along the nearest axis.
    Vec2 textureSize{8, 4};

    static Vertex Point(Vec3 position, Color color);

    /// A flat convex face, seen from the side that `facing` points to.
    void Face(std::initializer_list<Vec3> corners, Vec3 facing, Color color);
    /// A rectangle around `center`, reaching `right` and `up` from it.
    void Panel(Vec3 center, Vec3 right, Vec3 up, Vec3 facing, Color color);
    /// An upright box without an underside, standing on `base` and darker towards it.
    void Block(Vec3 base, Vec3 size, Color color);
    /// A tapering round timber, closed at its far end.
    void Spar(Vec3 from, Vec3 to, float fromRadius, float toRadius, Color color, int sides = 6);
    /// An outline of (radius, height) points, from the bottom up, turned about a vertical axis.
    void Turned(Vec3 base, std::initializer_list<Vec2> outline, Color color, int sides = 8);
    /// A smooth surface whose front is, on the whole, towards `facing`. Points without texture coordinates get
    /// projected ones.
    void Grid(int columns, int rows, Vec3 facing, const Surface& surface);
    /// A line for the rope shader, which turns it to the camera.
    void Rope(Vec3 from, Vec3 to, float width, Color color);

    void Append(const MeshBuilder& other, const Mat4& placement = Mat4(1));
    /// Adds the mirror image, across x = 0, of all that is there.
    void Mirror();
    /// Lets `change` alter every vertex so far.
    void Edit(const std::function<void(Vertex&)>& change);

    bool Empty() const { return _indices.empty(); }
    MeshPtr Build() const { return std::make_shared<Mesh>(_vertices, _indices); }

private:
    uint32_t NextIndex() const { return static_cast<uint32_t>(_vertices.size()); }
    Vec2 Project(Vec3 position, Vec3 normal) const;
    void Triangle(uint32_t a, uint32_t b, uint32_t c);
    void Stitch(uint32_t first, int columns, int rows);

    std::vector<Vertex> _vertices;
    std::vector<uint32_t> _indices;
};

}  // namespace Quorvane
