#pragma once

#include <array>
#include <span>
#include <vector>

#include "platform/render/GpuObject.h"
#include "platform/render/Shader.h"
#include "platform/widgets/Atlas.h"
#include "platform/widgets/Widget.h"

namespace Platform {

/// Gathers the triangles of a frame's widgets, and draws them in as few calls as their textures and masks allow.
class Painter {
public:
    explicit Painter(Fonts& fonts) : _fonts(fonts) {}

    void Begin(Vec2 screenSize);
    /// What follows is given in this widget's own space.
    void SetState(const WidgetState& state) { _state = state; }
    /// Draws over whatever the bound framebuffer holds.
    void Finish();

    const AtlasRegion& White() { return _atlas.White(); }
    /// `scale` is canvas units to the sprite's own.
    const AtlasRegion& RegionOf(const std::shared_ptr<const SpriteSource>& source, float scale, bool repeat);

    void DrawRect(const Rect& rect, const AtlasRegion& region, Color color);
    /// A part of `DrawRect`'s picture, with the corners as shares of the rectangle.
    void DrawTriangle(const Rect& rect, const AtlasRegion& region, std::array<Vec2, 3> corners, Color color);
    /// `thicken` moves the outline outwards, in ems.
    void DrawGlyph(const Glyph& glyph, Vec2 pen, float size, Color color, float thicken);

private:
    struct Vertex {
        Vec2 position;
        Vec2 uv;
        Vec4 tint;
        Vec3 look;
    };

    struct Batch {
        TexturePtr texture;
        Rect clip;
        std::size_t first = 0;
        std::size_t count = 0;
    };

    /// The texture's alpha is multiplied by `alphaMap.x`, and `alphaMap.y` is added.
    void Add(const Rect& rect, const AtlasRegion& region, std::span<const Vec2> corners, Color color, Vec2 alphaMap);
    void UploadVertices();

    Fonts& _fonts;
    Atlas _atlas;
    Shader _shader{"widgets"};
    GpuObject _vertexArray;
    GpuObject _buffer;
    Vec2 _screenSize{};
    WidgetState _state;
    std::vector<Vertex> _vertices;
    std::vector<Batch> _batches;
};

}  // namespace Platform
