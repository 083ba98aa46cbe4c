/*
 * Keeps triangles in main memory and copies them to OpenGL buffers at the first `Draw` after a
 * change. `Set` and `RecalculateNormals` merely clear `_uploaded`, so they work without a context.
 * `Draw` needs one, and makes the buffers anew when the context they belonged to is gone.
 */
#include "platform/render/Mesh.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cstddef>
#include <stdexcept>

namespace Platform {
namespace {

void DescribeAttribute(GLuint location, GLint components, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(location);
    // Everything but floats is normalized, so a colour byte of 255 reaches the shader as 1.
    glVertexAttribPointer(location, components, type, type != GL_FLOAT, sizeof(Vertex),
                          reinterpret_cast<const void*>(offset));
}

template <class T>
void Upload(GLenum target, const GpuObject& buffer, const std::vector<T>& items) {
    glBindBuffer(target, buffer.Name());
    glBufferData(target, static_cast<GLsizeiptr>(items.size() * sizeof(T)), items.data(), GL_STATIC_DRAW);
}

}  // namespace

Mesh::Mesh(std::vector<Vertex> vertices, std::vector<std::uint32_t> indices) {
    Set(std::move(vertices), std::move(indices));
}

void Mesh::Set(std::vector<Vertex> vertices, std::vector<std::uint32_t> indices) {
    // Both checks come before any member is touched, so a throw leaves the old geometry whole. The
    // loops over `_indices` rely on them too.
    if (indices.size() % 3 != 0) throw std::invalid_argument("A mesh needs three indices for each triangle");
    if (!indices.empty() && std::ranges::max(indices) >= vertices.size())
        throw std::out_of_range("Mesh index without a vertex");
    _vertices = std::move(vertices);
    _indices = std::move(indices);
    _uploaded = false;
    _bounds = {};
    for (const Vertex& vertex : _vertices) {
        _bounds.Add(vertex.position);
        // Adds the far end of the blend shape's path; weights between 0 and 1 lie on the line
        // between the two points.
        _bounds.Add(vertex.position + vertex.shapeOffset);
    }
}

void Mesh::RecalculateNormals() {
    for (Vertex& vertex : _vertices) vertex.normal = {};
    for (std::size_t first = 0; first < _indices.size(); first += 3) {
        Vertex& a = _vertices[_indices[first]];
        Vertex& b = _vertices[_indices[first + 1]];
        Vertex& c = _vertices[_indices[first + 2]];
        // The length of the cross product is twice the triangle's area, so larger triangles pull
        // harder on a shared normal.
        const Vec3 weighted = glm::cross(b.position - a.position, c.position - a.position);
        for (Vertex* corner : {&a, &b, &c}) corner->normal += weighted;
    }
    for (Vertex& vertex : _vertices) {
        // A vertex in no triangle, or only in ones without area, has a zero sum that cannot be
        // normalized, so it points up.
        vertex.normal = vertex.normal == Vec3(0) ? Vec3(0, 1, 0) : glm::normalize(vertex.normal);
    }
    _uploaded = false;
}

void Mesh::Draw() {
    if (_indices.empty()) return;
    if (!_vertexArray) CreateBuffers();
    // Must be bound before the uploads: the vertex array records which index buffer is bound, and
    // `glDrawElements` reads from that one.
    glBindVertexArray(_vertexArray.Name());
    if (!_uploaded) {
        Upload(GL_ARRAY_BUFFER, _vertexBuffer, _vertices);
        Upload(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer, _indices);
        _uploaded = true;
    }
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(_indices.size()), GL_UNSIGNED_INT, nullptr);
}

void Mesh::CreateBuffers() {
    _vertexArray = GpuObject(GpuObject::Kind::VertexArray);
    _vertexBuffer = GpuObject(GpuObject::Kind::Buffer);
    _indexBuffer = GpuObject(GpuObject::Kind::Buffer);
    // The new buffers hold nothing, even if the data had reached the old ones.
    _uploaded = false;
    glBindVertexArray(_vertexArray.Name());
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer.Name());
    DescribeAttribute(0, 3, GL_FLOAT, offsetof(Vertex, position));
    DescribeAttribute(1, 3, GL_FLOAT, offsetof(Vertex, normal));
    DescribeAttribute(2, 2, GL_FLOAT, offsetof(Vertex, uv));
    DescribeAttribute(3, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
    DescribeAttribute(4, 3, GL_FLOAT, offsetof(Vertex, shapeOffset));
}

void AddQuad(std::vector<std::uint32_t>& indices, std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    // Corners 0, 1, 2, 3 become the triangles 0, 1, 2 and 2, 3, 0, which share the diagonal and
    // wind the same way.
    indices.insert(indices.end(), {a, b, c, c, d, a});
}

MeshPtr MakePlane(Vec2 size) {
    std::vector<Vertex> corners;
    for (const Vec2& uv : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
        // For a size of (4, 2) the corners are, in x and z, (-2, -1), (-2, 1), (2, 1) and (2, -1).
        const Vec2 at = (uv - 0.5f) * size;
        corners.push_back({.position = {at.x, 0, at.y}, .uv = uv});
    }
    std::vector<std::uint32_t> indices;
    AddQuad(indices, 0, 1, 2, 3);
    return std::make_shared<Mesh>(std::move(corners), std::move(indices));
}

}  // namespace Platform
