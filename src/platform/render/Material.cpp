/*
 * Builds the stock materials through one helper that fills in the name, shader, main colour and
 * main texture.
 */
#include "platform/render/Material.h"

namespace Platform {
namespace {

MaterialPtr MakeMaterial(std::string shader, Color color, TexturePtr texture) {
    auto material = std::make_shared<Material>();
    // Has to copy before the next line moves the string away.
    material->name = shader;
    material->shader = std::move(shader);
    material->SetMainColor(color);
    material->SetMainTexture(std::move(texture));
    return material;
}

}  // namespace

// Leaves `queue` and `twoSided` at their defaults, so the material is opaque and one-sided.
MaterialPtr Material::Diffuse(Color color, TexturePtr texture) {
    return MakeMaterial("Diffuse", color, std::move(texture));
}

MaterialPtr Material::Unlit(Color color, TexturePtr texture, RenderQueue queue) {
    auto material = MakeMaterial("Unlit", color, std::move(texture));
    material->queue = queue;
    material->twoSided = true;
    return material;
}

}  // namespace Platform
