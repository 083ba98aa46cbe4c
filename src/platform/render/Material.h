#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/render/PropertyBlock.h"
#include "platform/render/Shader.h"

namespace Platform {

/// When a material is drawn. From `Shade` on, shaders write premultiplied alpha, are blended from far to near
/// and leave the depth buffer alone.
enum class RenderQueue {
    Opaque,
    /// After the ships and the land, which hide much of it, because its pixels are the dearest.
    Sea,
    Sky,
    /// Darkens the water, under the decals.
    Shade,
    /// Marks lying on the water: wakes, foam, firing sectors.
    Decal,
    Transparent,
    /// Fire and sparks, which shine through their own smoke.
    Glow,
};

/// A shader's name with the values and the state it is drawn with. docs/drawing.md lists the shaders.
struct Material : PropertyBlock {
    static constexpr std::string_view ColorProperty = "_Color";
    static constexpr std::string_view MainTexProperty = "_MainTex";
    static constexpr std::string_view CutoffProperty = "_Cutoff";

    std::string name;
    std::string shader;
    RenderQueue queue = RenderQueue::Opaque;
    bool twoSided = false;
    Keywords keywords;
    std::map<std::string, std::string, std::less<>> tags;

    /// Solid and sunlit: vertex colour times texture times colour. Where vertex alpha is below 1 the surface glows.
    static std::shared_ptr<Material> Diffuse(Color color = {1, 1, 1, 1}, TexturePtr texture = nullptr);
    /// Blended, two-sided and not lit.
    static std::shared_ptr<Material> Unlit(Color color = {1, 1, 1, 1}, TexturePtr texture = nullptr,
                                           RenderQueue queue = RenderQueue::Transparent);

    Color MainColor() const { return GetColor(ColorProperty); }
    void SetMainColor(Color color) { SetColor(ColorProperty, color); }
    TexturePtr MainTexture() const { return GetTexture(MainTexProperty); }
    void SetMainTexture(TexturePtr texture) { SetTexture(MainTexProperty, std::move(texture)); }
};

using MaterialPtr = std::shared_ptr<Material>;

}  // namespace Platform
