/*
 * Each time the renderer announces that a camera is about to draw the water, brings that viewer's
 * hidden cameras and the shared textures up to date, then selects the simple keyword. Which passes
 * are prepared depends on the lower of the chosen mode and the material's tag. Disabling drops it
 * all, and the next draw after enabling builds it anew. WatersConfig stands apart and indexes its
 * list at the first lookup.
 */
#include "presentation/environment/WaterAdditionalRenderer.h"

#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/render/SceneRenderer.h"

namespace Quorvane {

void WaterAdditionalRenderer::OnCreate() {
    _renderer = GetNode().Get<Renderer>();
    if (!_renderer || !_renderer->SharedMaterial()) return GetNode().SetActive(false);
    _renderer->WillRender.Add(this, &WaterAdditionalRenderer::OnWillRenderObject);
}

void WaterAdditionalRenderer::OnDisable() {
    for (Pass* pass : {&_reflection, &_refraction}) {
        pass->texture.reset();
        // The list is emptied before its cameras are destroyed, and a hidden camera that is
        // already gone is passed over.
        for (const auto& [viewer, hidden] : std::exchange(pass->cameras, {})) {
            if (hidden) hidden->GetNode().Destroy();
        }
    }
}

void WaterAdditionalRenderer::OnWillRenderObject(Camera& camera) {
    if (!IsActiveAndEnabled() || !_renderer->SharedMaterial()) return;
    // Read before GetWaterMode, which uses it, and on each draw, so that a changed material
    // counts. Refractive is the highest mode and prepares both passes.
    _hardwareWaterSupport = FindHardwareWaterSupport();
    if (GetWaterMode() >= WaterMode::Reflective) CreateWaterObjects(_reflection, camera).cullingMask = reflectLayers;
    if (GetWaterMode() >= WaterMode::Refractive) CreateWaterObjects(_refraction, camera).cullingMask = refractLayers;

    auto& scene = GetEngine().Get<SceneRenderer>();
    scene.EnableKeyword("WATER_SIMPLE");
    scene.DisableKeyword("WATER_REFLECTIVE");
    scene.DisableKeyword("WATER_REFRACTIVE");
}

WaterAdditionalRenderer::WaterMode WaterAdditionalRenderer::FindHardwareWaterSupport() const {
    const auto& tags = _renderer->SharedMaterial()->tags;
    const auto mode = tags.find("WATERMODE");
    return mode == tags.end() ? WaterMode::Simple : ParseEnum<WaterMode>(mode->second).value_or(WaterMode::Simple);
}

Camera& WaterAdditionalRenderer::CreateWaterObjects(Pass& pass, Camera& viewer) {
    // The texture is square, so its width alone shows that textureSize has changed.
    if (!pass.texture || pass.texture->Width() != textureSize) {
        pass.texture = std::make_shared<RenderTexture>(textureSize, textureSize);
        pass.texture->name = fmt::format("{}{}", pass.textureName, fmt::ptr(this));
    }
    auto known = std::ranges::find_if(pass.cameras, [&](const auto& pair) { return pair.first == &viewer; });
    if (known == pass.cameras.end()) {
        Node& node =
            GetNode().AddChild(fmt::format("{} id{} for {}", pass.cameraName, fmt::ptr(this), fmt::ptr(&viewer)));
        auto& hidden = node.Add<Camera>();
        hidden.SetComponentEnabled(false);
        known = pass.cameras.emplace(pass.cameras.end(), viewer, hidden);
    }
    UpdateCameraModes(viewer, *known->second);
    return *known->second;
}

// Position and culling mask are not copied; the caller sets the mask from the water's own layers.
void WaterAdditionalRenderer::UpdateCameraModes(const Camera& source, Camera& target) {
    target.showsSky = source.showsSky;
    target.backgroundColor = source.backgroundColor;
    target.nearClip = source.nearClip;
    target.farClip = source.farClip;
    target.orthographic = source.orthographic;
    target.orthographicSize = source.orthographicSize;
    target.fieldOfView = source.fieldOfView;
}

// The plane's normal must have length 1. For y = 2, the plane (0, 1, 0, -2), a point at height 5
// is 3 above it and lands at 5 - 2 * 3 = -1.
Mat4 WaterAdditionalRenderer::CalculateReflectionMatrix(Vec4 plane) {
    return Mat4(1) - 2.f * glm::outerProduct(Vec4(Vec3(plane), 0), plane);
}

// The sign turns the normal round, and the last term follows: through the point (0, 0, 5) the two
// planes are (0, 0, 1, -5) and (0, 0, -1, 5).
Vec4 WaterAdditionalRenderer::CameraSpacePlane(const Camera& camera, Vec3 position, Vec3 normal, float sideSign) const {
    const Vec3 point = camera.GetNode().InverseTransformPoint(position + normal * clipPlaneOffset);
    const Vec3 facing = Math::Normalized(camera.GetNode().InverseTransformDirection(normal)) * sideSign;
    return {facing, -glm::dot(point, facing)};
}

const WatersConfig::WaterData& WatersConfig::GetData(const std::string& mapName) {
    if (_dicData.empty()) {
        // Built aside, so that a duplicate leaves the index empty and the next call throws again.
        // Once filled, the index no longer follows changes to the list.
        std::map<std::string, WaterData> byMap;
        for (const WaterData& entry : data) {
            if (!byMap.emplace(entry.mapName, entry).second)
                throw std::invalid_argument("The water of " + entry.mapName + " is listed twice");
        }
        _dicData = std::move(byMap);
    }
    return _dicData.at(mapName);
}

}  // namespace Quorvane
