/*
 * Holds the materials of renderers and hands out the mesh, matrix and shape weight to draw.
 * Materials stay shared until OwnMaterial swaps the first for a copy; setting materials makes them
 * shared again.
 */
#include "platform/render/Renderer.h"

#include <stdexcept>

#include "platform/scene/Node.h"

namespace Platform {

void Renderer::SetSharedMaterials(std::vector<MaterialPtr> materials) {
    _materials = std::move(materials);
    _ownsMaterial = false;
}

Material& Renderer::OwnMaterial() {
    if (!SharedMaterial()) throw std::logic_error(GetNode().Path() + " has no material");
    // Only this renderer's first slot changes, so others keep the shared material. Later calls
    // return the same copy.
    if (!_ownsMaterial) _materials.front() = std::make_shared<Material>(*_materials.front());
    _ownsMaterial = true;
    return *_materials.front();
}

MeshRenderer::MeshRenderer(MeshPtr mesh, MaterialPtr material) : mesh(std::move(mesh)) {
    SetSharedMaterial(std::move(material));
}

Bounds MeshRenderer::WorldBounds() const {
    return mesh ? mesh->LocalBounds().Transformed(GetNode().WorldMatrix()) : Bounds();
}

Renderer::Geometry MeshRenderer::GeometryFor(const View&) {
    return {mesh.get(), GetNode().WorldMatrix()};
}

Renderer::Geometry SkinnedMeshRenderer::GeometryFor(const View& view) {
    Geometry geometry = MeshRenderer::GeometryFor(view);
    // Scales 0 to 100 down to 0 to 1: a weight of 25 becomes 0.25.
    geometry.shapeWeight = _weights.front() / FullWeight;
    return geometry;
}

SpriteRenderer::SpriteRenderer(TexturePtr picture, Vec2 size)
    : MeshRenderer(MakePlane(size), Material::Unlit({}, std::move(picture))) {}

}  // namespace Platform
