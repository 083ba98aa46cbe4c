#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/Game.h"
#include "platform/scene/Layers.h"

namespace Platform {
class Camera;
class Renderer;
class RenderTexture;
}  // namespace Platform

namespace Quorvane {

/// Prepares a water surface for each camera that is about to draw it. It keeps the cameras and textures that a
/// reflecting or refracting material would need, but draws neither picture: the water always takes its simple variant.
class WaterAdditionalRenderer : public Component {
public:
    enum class WaterMode { Simple, Reflective, Refractive };

    /// The richest mode asked for. The material's "WATERMODE" tag may allow less.
    WaterMode waterMode = WaterMode::Refractive;
    int textureSize = 256;
    float clipPlaneOffset = 0.07f;
    LayerMask reflectLayers = AllLayers;
    LayerMask refractLayers = AllLayers;

    WaterMode GetWaterMode() const { return std::min(_hardwareWaterSupport, waterMode); }

    /// Mirrors space in the plane ax + by + cz + d = 0.
    static Mat4 CalculateReflectionMatrix(Vec4 plane);
    /// The plane just off the surface, in the camera's space.
    Vec4 CameraSpacePlane(const Camera& camera, Vec3 position, Vec3 normal, float sideSign) const;

private:
    /// The reflection or the refraction: its texture, and a hidden camera for each viewing camera.
    struct Pass {
        std::string_view textureName;
        std::string_view cameraName;
        std::shared_ptr<RenderTexture> texture;
        std::vector<std::pair<Ref<Camera>, Ref<Camera>>> cameras;
    };

    void OnCreate() override;
    void OnDisable() override;
    void OnWillRenderObject(Camera& camera);
    WaterMode FindHardwareWaterSupport() const;
    Camera& CreateWaterObjects(Pass& pass, Camera& viewer);
    static void UpdateCameraModes(const Camera& source, Camera& target);

    Ref<Renderer> _renderer;
    WaterMode _hardwareWaterSupport = WaterMode::Refractive;
    Pass _reflection{"__WaterReflection", "Water Refl Camera"};
    Pass _refraction{"__WaterRefraction", "Water Refr Camera"};
};

/// The name of each map's water material.
class WatersConfig {
public:
    struct WaterData {
        std::string mapName;
        std::string materialName;
    };

    std::vector<WaterData> data;

    /// Throws for a map that is not listed, and when one is listed twice.
    const WaterData& GetData(const std::string& mapName);

private:
    std::map<std::string, WaterData> _dicData;
};

}  // namespace Quorvane
