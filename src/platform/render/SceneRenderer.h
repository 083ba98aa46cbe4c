#pragma once

#include <memory>
#include <vector>

#include "base/Random.h"
#include "platform/render/ScenePainter.h"
#include "platform/scene/System.h"

namespace Platform {

class Camera;
class Light;
class Node;
class Renderer;

/// Draws the scene tree through its cameras: finds what each can see and hands it to the painter.
class SceneRenderer : public System {
public:
    using System::System;

    /// Global shader keywords.
    void EnableKeyword(std::string keyword) { _painter.keywords.insert(std::move(keyword)); }
    void DisableKeyword(const std::string& keyword) { _painter.keywords.erase(keyword); }
    bool IsKeywordEnabled(std::string_view keyword) const { return _painter.keywords.contains(keyword); }

    /// For sparks and smoke, so that how much is drawn never changes the game's own random numbers.
    Random& Decoration() { return _random; }

    /// Fills the current target. `Display` calls it.
    void Draw();
    /// The running renderers that the camera would draw now.
    std::vector<Renderer*> VisibleTo(const Camera& camera) const;
    /// A picture of some meshes by themselves, on a clear background. Opens the display if need be.
    Bitmap Snapshot(std::vector<DrawItem> items, const View& view, const Lighting& lighting, int width, int height);

    /// What the window's camera drew last, shadows aside.
    int TrianglesDrawn() const { return _trianglesDrawn; }

private:
    void DrawToWindow(Camera& camera);
    void DrawThrough(Camera& camera);
    void CastShadows(const Camera& camera, const Light& sun, const std::vector<Renderer*>& renderers);
    std::vector<Renderer*> InRangeOf(const Camera& camera) const;

    ScenePainter _painter;
    std::shared_ptr<RenderTexture> _picture;
    Random _random{1};
    int _trianglesDrawn = 0;
};

}  // namespace Platform
