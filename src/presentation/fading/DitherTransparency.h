#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/Game.h"
#include "platform/render/Material.h"

namespace Platform {
class Renderer;
}

namespace Quorvane {

/// Fades its renderer out by dropping pixels through a mask, in sixteen steps, so that nothing needs sorting.
class DitherTransparency : public Component {
public:
    static constexpr std::string_view DITHER_PROP = "_LodFade";
    static constexpr std::string_view OUTLINE_PROP = "_fade";
    static constexpr std::string_view CROSSFADE_KEYWORD = "LOD_FADE_CROSSFADE";
    /// Fully visible.
    static constexpr float MAX = 0.9375f;

    std::string propertyName{DITHER_PROP};
    std::string texturePropertyName = "_DitherMaskLOD2D";
    /// The mask: four pixels square, with each one's threshold in alpha.
    TexturePtr textureData;
    bool skipValidation = false;

    /// 1 for fully visible, 0 for gone.
    void SetTransparency(float value);
    void CreateMaterials();

private:
    void OnEnable() override;
    void OnDisable() override;
    Routine Initialize();
    void Validate();
    void ApplyTransparency();
    void SetMaterials(const std::vector<MaterialPtr>& materials);
    void SetDither(PropertyBlock& block);
    bool UsesFadeVector() const { return propertyName == DITHER_PROP; }
    float Sixteenths() const { return Math::Round(_transparency * 16) / 16; }
    Renderer& GetRenderer() const;

    std::vector<MaterialPtr> _original;
    std::vector<MaterialPtr> _modified;
    float _transparency = MAX;
    bool _isInit = false;
};

/// Gives one fade to every `DitherTransparency` below it, those that appear later included.
class DitherTransparencyManager : public Component {
public:
    void Register(DitherTransparency& element);
    void Unregister(DitherTransparency& element) { std::erase(_elements, &element); }
    void SetTransparency(float value);

private:
    std::vector<Ref<DitherTransparency>> _elements;
    std::optional<float> _fade;
};

}  // namespace Quorvane
