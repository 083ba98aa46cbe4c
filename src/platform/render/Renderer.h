#pragma once

#include <vector>

#include "base/Event.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/scene/Component.h"

namespace Platform {

class Camera;
struct View;

/// The camera distances, to a renderer's node, at which the renderer is drawn. They hold for a 60 degree lens and
/// stretch with zoom and quality. Levels of detail are renderers whose ranges meet.
struct DetailRange {
    float from = 0;
    float to = Math::Infinity;
};

/// Something that cameras draw while it is enabled: a mesh, once with each of its materials.
class Renderer : public Component {
public:
    struct Geometry {
        Mesh* mesh = nullptr;
        Mat4 model{1};
        float shapeWeight = 0;
    };

    DetailRange detailRange;
    bool castsShadows = false;
    /// Holds over the materials' values, for this renderer alone.
    PropertyBlock properties;
    /// Raised just before a camera draws it.
    Event<Camera&> WillRender;

    /// The first material, which other renderers may use too. Null when there is none.
    MaterialPtr SharedMaterial() const { return _materials.empty() ? nullptr : _materials.front(); }
    void SetSharedMaterial(MaterialPtr material) { SetSharedMaterials({std::move(material)}); }
    const std::vector<MaterialPtr>& SharedMaterials() const { return _materials; }
    void SetSharedMaterials(std::vector<MaterialPtr> materials);
    /// The first material, made this renderer's own copy on first use. Throws when there is none.
    Material& OwnMaterial();

    virtual Bounds WorldBounds() const = 0;
    /// What to draw for this view.
    virtual Geometry GeometryFor(const View& view) = 0;

private:
    std::vector<MaterialPtr> _materials;
    bool _ownsMaterial = false;
};

/// Draws a mesh at its node.
class MeshRenderer : public Renderer {
public:
    MeshRenderer() = default;
    MeshRenderer(MeshPtr mesh, MaterialPtr material);

    MeshPtr mesh;

    Bounds WorldBounds() const override;
    Geometry GeometryFor(const View& view) override;
};

/// Draws a mesh bent towards its blend shape, as sails and flags are. A mesh has one shape, of index 0.
class SkinnedMeshRenderer : public MeshRenderer {
public:
    static constexpr float FullWeight = 100;

    using MeshRenderer::MeshRenderer;

    float BlendShapeWeight(int index) const { return _weights.at(index); }
    void SetBlendShapeWeight(int index, float weight) { _weights.at(index) = weight; }

    Geometry GeometryFor(const View& view) override;

private:
    std::array<float, 1> _weights{};
};

/// Draws a tinted picture lying in its node's xz plane, with the top of the picture forward.
class SpriteRenderer : public MeshRenderer {
public:
    SpriteRenderer(TexturePtr picture, Vec2 size);

    Color GetColor() const { return properties.GetColor(Material::ColorProperty); }
    void SetColor(Color color) { properties.SetColor(Material::ColorProperty, color); }
};

}  // namespace Platform
