#pragma once

#include <map>
#include <span>
#include <vector>

#include "platform/render/Lighting.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/View.h"

namespace Platform {

/// One mesh to draw. What it points to must live until it is drawn.
struct DrawItem {
    Mesh* mesh = nullptr;
    const Material* material = nullptr;
    Mat4 model{1};
    /// Of the mesh's blend shape, 0 to 1.
    float shapeWeight = 0;
    /// Holds over the material's own values.
    const PropertyBlock* overrides = nullptr;
    /// From the camera; sets the order within a queue.
    float distance = 0;
};

/// Draws lists of meshes with OpenGL. It knows nothing of the scene tree.
class ScenePainter {
public:
    /// Defined in every shader, beside each material's own keywords.
    Keywords keywords;

    void SetLighting(const Lighting& lighting, float time);
    /// Draws the casters as the sun sees them; `Draw` uses the result until `DropShadows`.
    void CastShadows(std::span<const DrawItem> casters, const View& fromSun, int resolution);
    void DropShadows();

    /// Clears the current target and draws the items, queue by queue.
    void Draw(std::vector<DrawItem> items, const View& view, Color background);
    /// Covers the current target with a picture, through a shader.
    void FillTarget(const std::string& shaderName, TexturePtr picture);
    /// A picture of the items on a clear background. May be called while something else is being drawn.
    Bitmap Snapshot(std::vector<DrawItem> items, const View& view, int width, int height);

private:
    Shader& ShaderNamed(const std::string& name);
    void SetView(const View& view);
    void DrawOne(const DrawItem& item, Shader& shader);
    const PropertyBlock::Value* Lookup(const DrawItem& item, std::string_view name) const;

    std::map<std::string, Shader> _shaders;
    PropertyBlock _globals;
    std::shared_ptr<RenderTexture> _shadowMap;
    MeshPtr _screen = MakePlane({2, 2});
    Texture _white{Bitmap(1, 1, {255, 255, 255, 255})};
};

}  // namespace Platform
