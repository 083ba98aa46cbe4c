/*
 * Fades a renderer by swapping its shared materials for private copies that carry the dither mask.
 * A fade goes from the manager to its registered elements, where `SetTransparency` scales it and
 * `ApplyTransparency` picks the material set. The step then reaches the shader in one of two ways:
 * as a float on the copies, or, for the default property, as a vector that `SetDither` writes
 * through `CustomMaterialBlock` at each draw. The copies are made at the end of the first enabled
 * frame; a fade set earlier is kept in `_transparency` and applied then.
 */
#include "presentation/fading/DitherTransparency.h"

#include <algorithm>

#include "presentation/fading/CustomMaterialBlock.h"

namespace Quorvane {

void DitherTransparency::OnEnable() {
    if (auto* manager = GetNode().FindInParents<DitherTransparencyManager>()) {
        manager->Register(*this);
    } else {
        Log::Info("Add DitherTransparencyManager to hierarchy of {}", GetNode().Name());
    }
    if (!_isInit) StartRoutine(Initialize());
}

void DitherTransparency::OnDisable() {
    if (auto* manager = GetNode().FindInParents<DitherTransparencyManager>()) manager->Unregister(*this);
    SetMaterials(_original);
}

Routine DitherTransparency::Initialize() {
    co_await Wait::EndOfFrame();
    // Disabling and enabling again within the first frame can start this routine twice; the later
    // one stops here.
    if (_isInit) co_return;
    if (!skipValidation) Validate();
    CreateMaterials();
    ApplyTransparency();
    _isInit = true;
}

void DitherTransparency::Validate() {
    if (!textureData) Log::Info("TextureData == null at {}", GetNode().Name());
    const auto material = GetRenderer().SharedMaterial();
    const auto shaderIs = [&](std::string_view kind) {
        return material && material->shader.find(kind) != std::string::npos;
    };
    // These shaders keep the configured property. Otherwise "Diffuse" forces the default one,
    // while "Outline" replaces only the default, so a custom name on an outline shader survives.
    if (shaderIs("Cutout") || (shaderIs("Outline") && shaderIs("Diffuse"))) return;
    if (shaderIs("Diffuse")) propertyName = DITHER_PROP;
    if (shaderIs("Outline") && UsesFadeVector()) propertyName = OUTLINE_PROP;
}

void DitherTransparency::CreateMaterials() {
    _original = GetRenderer().SharedMaterials();
    _modified.clear();
    for (const auto& material : _original) {
        if (!material) {
            Log::Info("Material is null on {}", GetNode().Name());
            continue;
        }
        // A copy, so that fading leaves other users of the shared material alone.
        Material& faded = *_modified.emplace_back(std::make_shared<Material>(*material));
        faded.name += "_faded";
        faded.SetTexture(texturePropertyName, textureData);
        if (UsesFadeVector()) {
            faded.keywords.emplace(CROSSFADE_KEYWORD);
        } else {
            faded.SetFloat(propertyName, Sixteenths());
        }
    }
}

void DitherTransparency::SetTransparency(float value) {
    // For example, 0.25 becomes 0.234375, which `Sixteenths` rounds from 3.75 to 4 sixteenths, or
    // 0.25. A value of 1 gives exactly `MAX`, which the comparison in `ApplyTransparency` relies
    // on.
    _transparency = Math::Clamp01(value) * MAX;
    ApplyTransparency();
}

void DitherTransparency::ApplyTransparency() {
    const bool faded = _transparency != MAX;
    // Before `CreateMaterials` has run both lists are empty, and `SetMaterials` ignores an empty
    // list, so the renderer keeps what it has.
    SetMaterials(faded ? _modified : _original);
    if (!UsesFadeVector()) {
        for (const auto& material : _modified) material->SetFloat(propertyName, Sixteenths());
    } else if (faded) {
        CustomMaterialBlock::AddOnRender(GetRenderer(), this, &DitherTransparency::SetDither);
    } else {
        CustomMaterialBlock::RemoveOnRender(GetRenderer(), this, &DitherTransparency::SetDither);
    }
}

void DitherTransparency::SetMaterials(const std::vector<MaterialPtr>& materials) {
    if (!materials.empty() && materials != GetRenderer().SharedMaterials()) GetRenderer().SetSharedMaterials(materials);
}

void DitherTransparency::SetDither(PropertyBlock& block) {
    // Set again at each draw, because the block has just been cleared. The second component is the
    // fade in whole sixteenths, the others are unrounded.
    block.SetVector(propertyName, {_transparency, Sixteenths(), _transparency, _transparency});
    if (!textureData) return Log::Info("textureData is null at {}", GetNode().Name());
    block.SetTexture(texturePropertyName, textureData);
}

Renderer& DitherTransparency::GetRenderer() const {
    return GetNode().Require<Renderer>();
}

void DitherTransparencyManager::Register(DitherTransparency& element) {
    if (std::ranges::count(_elements, Ref(element)) > 0) return;
    _elements.emplace_back(element);
    // A late arrival catches up with the last fade given; before the first one it keeps its own.
    if (_fade) element.SetTransparency(*_fade);
}

void DitherTransparencyManager::SetTransparency(float value) {
    _fade = value;
    for (const auto& element : _elements) {
        if (element) element->SetTransparency(value);
    }
}

}  // namespace Quorvane
