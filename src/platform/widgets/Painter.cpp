/*
 * Collects a frame's triangles on the CPU and draws them in one go. Begin empties the lists, the
 * Draw calls append through Add under the state set last, and Finish uploads the vertices and
 * issues one draw call for each batch. Begin has to come first, since RegionOf uses the screen
 * size it stores.
 */
#include "platform/widgets/Painter.h"

#include <GLES3/gl3.h>

#include <cstddef>

#include "platform/widgets/Canvas.h"
#include "platform/widgets/Fonts.h"

namespace Platform {
namespace {

constexpr std::array<Vec2, 6> TwoTriangles{{{0, 0}, {1, 0}, {1, 1}, {0, 0}, {1, 1}, {0, 1}}};
constexpr Vec2 PlainAlpha{1, 0};

}  // namespace

void Painter::Begin(Vec2 screenSize) {
    _screenSize = screenSize;
    _vertices.clear();
    _batches.clear();
}

const AtlasRegion& Painter::RegionOf(const std::shared_ptr<const SpriteSource>& source, float scale, bool repeat) {
    // Turns canvas units into screen pixels, so that the atlas is asked for the size really shown.
    return _atlas.RegionOf(source, scale * Canvas::ScaleFor(_screenSize), repeat);
}

void Painter::DrawRect(const Rect& rect, const AtlasRegion& region, Color color) {
    if (!rect.Empty()) Add(rect, region, TwoTriangles, color, PlainAlpha);
}

void Painter::DrawTriangle(const Rect& rect, const AtlasRegion& region, std::array<Vec2, 3> corners, Color color) {
    Add(rect, region, corners, color, PlainAlpha);
}

void Painter::DrawGlyph(const Glyph& glyph, Vec2 pen, float size, Color color, float thicken) {
    const auto& placed = _atlas.RegionOf(glyph, _fonts);
    if (!placed.region.texture) return;

    // The field's 0..1 spans twice its reach; the edge is to be one pixel of the screen wide.
    const float pixelsPerEm = size * glm::length(_state.toScreen.axes[1]);
    const float gain = std::max(1.0f, 2 * Fonts::FieldReach * pixelsPerEm / Fonts::FieldEm);
    // Keeps the outline, at 0.5 in the field, at half alpha: a gain of 4 gives a bias of -1.5, so
    // 0.375 maps to 0 and 0.625 to 1. The cap at 0 keeps the glyph's rectangle invisible where the
    // field is 0, however much it is thickened.
    const float bias = std::min(0.0f, 0.5f - gain / 2 + thicken * pixelsPerEm);
    const Vec2 corner = pen + placed.offset * size;
    Add(Rect::FromCorners(corner, corner + placed.size * size), placed.region, TwoTriangles, color, {gain, bias});
}

void Painter::Add(const Rect& rect, const AtlasRegion& region, std::span<const Vec2> corners, Color color,
                  Vec2 alphaMap) {
    // Only the last batch is compared. Joining an earlier one would save a call but change which
    // widget is painted on top.
    if (_batches.empty() || _batches.back().texture != region.texture || _batches.back().clip != _state.clip) {
        _batches.push_back({region.texture, _state.clip, _vertices.size()});
    }
    const Vec4 tint = (color * _state.tint).Rgba();
    for (const Vec2& corner : corners) {
        // Points are mapped here, and tint and grey travel in the vertex, so widgets that differ
        // in these can still share a batch.
        _vertices.push_back({_state.toScreen.Apply(rect.Min() + rect.Size() * corner),
                             glm::mix(region.min, region.max, corner), tint, Vec3(alphaMap, _state.grey)});
    }
    _batches.back().count += corners.size();
}

void Painter::Finish() {
    if (_batches.empty()) return;
    // A texture may be painted by drawing when it is first bound, which would undo the state set below.
    for (const Batch& batch : _batches) batch.texture->Bind();

    UploadVertices();
    _shader.Use();
    _shader.Set("screenSize", _screenSize);
    _shader.Set("picture", 0);
    glViewport(0, 0, static_cast<int>(_screenSize.x), static_cast<int>(_screenSize.y));
    // The order of drawing alone decides what covers what, and mirrored widgets must not vanish by
    // their winding.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_SCISSOR_TEST);
    glEnable(GL_BLEND);
    // Alpha has its own factors so that an opaque target stays opaque: 0.5 over 1 gives 0.5 + 0.5
    // = 1, where the colour factors would give 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    for (const Batch& batch : _batches) {
        const glm::ivec2 min = glm::round(batch.clip.Min());
        // Both edges are rounded, not the size, so that masks sharing an edge meet at the same
        // pixel: 10.4 to 20.6 becomes 10 to 21.
        const glm::ivec2 size = glm::ivec2(glm::round(batch.clip.Max())) - min;
        glScissor(min.x, min.y, size.x, size.y);
        batch.texture->Bind();
        glDrawArrays(GL_TRIANGLES, static_cast<int>(batch.first), static_cast<int>(batch.count));
    }
    // A scissor left on would also cut later clears and draws.
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glBindVertexArray(0);
}

void Painter::UploadVertices() {
    const bool isNew = !_vertexArray;
    if (isNew) {
        _vertexArray = GpuObject(GpuObject::Kind::VertexArray);
        _buffer = GpuObject(GpuObject::Kind::Buffer);
    }
    glBindVertexArray(_vertexArray.Name());
    glBindBuffer(GL_ARRAY_BUFFER, _buffer.Name());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_vertices.size() * sizeof(Vertex)), _vertices.data(),
                 GL_STREAM_DRAW);
    // The vertex array remembers the attributes and their buffer, and new data keeps the buffer's
    // name, so describing them once is enough. A change to Vertex must be matched here and in the
    // shader's inputs.
    if (!isNew) return;

    const auto describe = [](GLuint location, int floats, std::size_t offset) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, floats, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offset));
    };
    describe(0, 2, offsetof(Vertex, position));
    describe(1, 2, offsetof(Vertex, uv));
    describe(2, 4, offsetof(Vertex, tint));
    describe(3, 3, offsetof(Vertex, look));
}

}  // namespace Platform
