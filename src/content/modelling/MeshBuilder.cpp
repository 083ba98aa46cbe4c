/*
 * Builds meshes from simple solids and surfaces by adding to one list of vertices and one of
 * indices. A shape notes the next free index, pushes its vertices, then joins them by offsets from
 * that index. Most triangles go through Triangle, which reads positions and normals to choose the
 * winding, so the vertices must be complete before they are joined. Append copies one builder into
 * another under a transform, and Mirror is built on it.
 */
#include "content/modelling/MeshBuilder.h"

#include <glm/gtc/matrix_transform.hpp>

namespace Quorvane {
namespace {

/// Round things are too thin for a pattern: they take one even spot of the texture.
constexpr Vec2 PlainSpot{0.02f, 0.06f};

// The half step turns flat sides to the axes: four steps start at 45 degrees. A step equal to
// steps comes back to the first point, which closes a ring.
Vec2 OnCircle(int step, int steps) {
    const float angle = 2 * Math::Pi * (static_cast<float>(step) + 0.5f) / static_cast<float>(steps);
    return {std::cos(angle), std::sin(angle)};
}

}  // namespace

// Applies the scale first, then the turn, then the move.
Mat4 Pose(Vec3 position, float yaw, Vec3 scale) {
    return glm::scale(glm::translate(Mat4(1), position) * glm::mat4_cast(Math::Euler(0, yaw, 0)), scale);
}

// Leaves the normal and texture coordinates unset, for Grid to fill in.
Vertex MeshBuilder::Point(Vec3 position, Color color) {
    return {.position = position, .color = Color32::From(color)};
}

// The corners must go round a flat, convex outline, since the triangles fan out from the first.
// The facing need only point roughly to the visible side.
void MeshBuilder::Face(std::initializer_list<Vec3> corners, Vec3 facing, Color color) {
    const Vec3* corner = corners.begin();
    Vec3 area(0);
    // Summing over the whole fan gives a usable normal even when the first three corners lie in a
    // line.
    for (size_t i = 2; i < corners.size(); ++i) area += glm::cross(corner[i - 1] - corner[0], corner[i] - corner[0]);
    const Vec3 normal = Math::Normalized(area) * Math::Sign(glm::dot(area, facing));

    const uint32_t first = NextIndex();
    for (const Vec3& position : corners)
        _vertices.push_back({position, normal, Project(position, normal), Color32::From(color)});
    for (uint32_t i = 2; i < corners.size(); ++i) Triangle(first, first + i - 1, first + i);
}

// Right and up are half extents, so the panel is twice as long each way.
void MeshBuilder::Panel(Vec3 center, Vec3 right, Vec3 up, Vec3 facing, Color color) {
    Face({center - right - up, center - right + up, center + right + up, center + right - up}, facing, color);
}

// The base is the middle of the underside, which gets no face of its own.
void MeshBuilder::Block(Vec3 base, Vec3 size, Color color) {
    const Vec3 x(size.x / 2, 0, 0), y(0, size.y / 2, 0), z(0, 0, size.z / 2);
    const uint32_t first = NextIndex();
    for (float side : {-1.f, 1.f}) {
        Panel(base + y + x * side, z, y, x * side, color);
        Panel(base + y + z * side, x, y, z * side, color);
    }
    // Darkens the lower corners of the walls to 0.8, so the shade fades upwards.
    for (uint32_t i = first; i < NextIndex(); ++i) {
        if (_vertices[i].position.y < base.y + y.y) _vertices[i].color = Color32::From(color.Scaled(0.8f));
    }
    Panel(base + y * 2.f, x, z, Math::Up, color);
}

// Each ring repeats its first point at the end, so Stitch can treat the tube as a flat grid. The
// end at `from` stays open.
void MeshBuilder::Spar(Vec3 from, Vec3 to, float fromRadius, float toRadius, Color color, int sides) {
    const Quat turn = Math::FromToRotation(Math::Forward, to - from);
    const uint32_t first = NextIndex();
    for (const auto& [center, radius] : {std::pair{from, fromRadius}, std::pair{to, toRadius}}) {
        for (int side = 0; side <= sides; ++side) {
            const Vec3 outward = turn * Vec3(OnCircle(side, sides), 0);
            _vertices.push_back({center + outward * radius, outward, PlainSpot, Color32::From(color)});
        }
    }
    Stitch(first, sides, 1);

    // The end of a thin timber is never noticed.
    if (toRadius < 0.15f) return;
    // The cap needs its own vertices because its normals point along the spar, not outwards.
    const uint32_t cap = NextIndex();
    for (int side = 0; side < sides; ++side) {
        const Vec3 rim = to + turn * Vec3(OnCircle(side, sides), 0) * toRadius;
        _vertices.push_back({rim, turn * Math::Forward, PlainSpot, Color32::From(color.Scaled(0.7f))});
        if (side >= 2) Triangle(cap, cap + side - 1, cap + side);
    }
}

// The outline holds radius and height, and must run from bottom to top for an outer wall: a rising
// step (0, 1) gives a normal straight outwards, and the reverse order would turn it inwards.
void MeshBuilder::Turned(Vec3 base, std::initializer_list<Vec2> outline, Color color, int sides) {
    const Vec2* points = outline.begin();
    const int last = static_cast<int>(outline.size()) - 1;
    const uint32_t first = NextIndex();
    for (int ring = 0; ring <= last; ++ring) {
        const Vec2 along = Math::Normalized(points[std::min(ring + 1, last)] - points[std::max(ring - 1, 0)]);
        for (int side = 0; side <= sides; ++side) {
            const Vec2 around = OnCircle(side, sides);
            const Vec3 outward(around.x, 0, around.y);
            _vertices.push_back({base + outward * points[ring].x + Math::Up * points[ring].y,
                                 outward * along.y - Math::Up * along.x, PlainSpot, Color32::From(color)});
        }
    }
    Stitch(first, sides, last);
}

// Normals from the surface function are overwritten with ones measured from neighbouring points.
// They are all flipped together to suit the facing, so a curved surface stays consistent.
void MeshBuilder::Grid(int columns, int rows, Vec3 facing, const Surface& surface) {
    const uint32_t first = NextIndex();
    for (int row = 0; row <= rows; ++row) {
        for (int column = 0; column <= columns; ++column) {
            _vertices.push_back(surface(static_cast<float>(column) / columns, static_cast<float>(row) / rows));
        }
    }
    // Clamping makes the differences at the edges one-sided instead of reading outside the grid.
    const auto at = [&](int column, int row) -> Vertex& {
        return _vertices[first + std::clamp(row, 0, rows) * (columns + 1) + std::clamp(column, 0, columns)];
    };

    Vec3 total(0);
    for (int row = 0; row <= rows; ++row) {
        for (int column = 0; column <= columns; ++column) {
            const Vec3 across = at(column + 1, row).position - at(column - 1, row).position;
            const Vec3 along = at(column, row + 1).position - at(column, row - 1).position;
            total += at(column, row).normal = Math::Normalized(glm::cross(across, along));
        }
    }
    const Vec3 front = total * Math::Sign(glm::dot(total, facing));
    for (uint32_t i = first; i < NextIndex(); ++i) {
        Vertex& vertex = _vertices[i];
        // Where points coincide, as at the centre of the sea, the cross product vanishes and the
        // overall direction stands in.
        vertex.normal =
            vertex.normal == Vec3(0) ? Math::Normalized(front) : vertex.normal * Math::Sign(glm::dot(total, facing));
        if (vertex.uv == Vec2(0)) vertex.uv = Project(vertex.position, front);
    }
    Stitch(first, columns, rows);
}

// Both corners at an end share one position, with the side and width kept in the texture
// coordinates and the direction in the normal. AddQuad is used because Triangle would drop faces
// without area.
void MeshBuilder::Rope(Vec3 from, Vec3 to, float width, Color color) {
    const uint32_t first = NextIndex();
    const Vec3 along = Math::Normalized(to - from);
    for (auto [end, edge] : {std::pair{from, -1.f}, {from, 1.f}, {to, 1.f}, {to, -1.f}}) {
        _vertices.push_back({end, along, {edge, width}, Color32::From(color)});
    }
    AddQuad(_indices, first, first + 1, first + 2, first + 3);
}

// The placement must be invertible for the normals to stay perpendicular under uneven scale. A
// builder must not be appended to itself, since growing the list would break the loop over it.
void MeshBuilder::Append(const MeshBuilder& other, const Mat4& placement) {
    const glm::mat3 linear(placement);
    const glm::mat3 forNormals = glm::transpose(glm::inverse(linear));
    const uint32_t first = NextIndex();
    for (Vertex vertex : other._vertices) {
        vertex.position = placement * Vec4(vertex.position, 1);
        vertex.normal = Math::Normalized(forNormals * vertex.normal);
        vertex.shapeOffset = linear * vertex.shapeOffset;
        _vertices.push_back(vertex);
    }
    // A reflection reverses the winding, so the corners are then copied in the order 2, 1, 0.
    const bool mirrored = glm::determinant(linear) < 0;
    for (size_t i = 0; i < other._indices.size(); i += 3) {
        for (size_t corner : {0, 1, 2})
            _indices.push_back(first + other._indices[i + (mirrored ? 2 - corner : corner)]);
    }
}

void MeshBuilder::Mirror() {
    // The copy keeps Append from reading the list it is growing.
    Append(MeshBuilder(*this), Pose({}, 0, {-1, 1, 1}));
}

// Normals and triangles are not worked out again after the change.
void MeshBuilder::Edit(const std::function<void(Vertex&)>& change) {
    for (Vertex& vertex : _vertices) change(vertex);
}

// Drops the axis the face looks along most, so the pattern follows position and runs on between
// neighbouring faces. With a normal along x, the point (3, 2, 5) gives (5, 2) / textureSize.
Vec2 MeshBuilder::Project(Vec3 position, Vec3 normal) const {
    const Vec3 weight = glm::abs(normal);
    if (weight.y > weight.x && weight.y > weight.z) return Vec2(position.z, position.x) / textureSize;
    return Vec2(weight.x > weight.z ? position.z : position.x, position.y) / textureSize;
}

void MeshBuilder::Triangle(uint32_t a, uint32_t b, uint32_t c) {
    const Vertex &first = _vertices[a], &second = _vertices[b], &third = _vertices[c];
    const Vec3 area = glm::cross(second.position - first.position, third.position - first.position);
    // Skips collapsed triangles, such as those where a ring shrinks to a point.
    if (Math::SqrLength(area) < 1e-9f) return;
    if (glm::dot(area, first.normal + second.normal + third.normal) < 0) std::swap(b, c);
    _indices.insert(_indices.end(), {a, b, c});
}

// Expects rows of columns + 1 vertices, one after another from `first`. With 36 columns the first
// cell joins 0, 37, 38 and 38, 1, 0.
void MeshBuilder::Stitch(uint32_t first, int columns, int rows) {
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const uint32_t low = first + row * (columns + 1) + column;
            const uint32_t high = low + columns + 1;
            Triangle(low, high, high + 1);
            Triangle(high + 1, low + 1, low);
        }
    }
}

}  // namespace Quorvane
