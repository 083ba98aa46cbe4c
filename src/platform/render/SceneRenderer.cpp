/*
 * Turns the running cameras, renderers and lights into lists for the painter. Draw renders cameras
 * with a target texture as it meets them, and then one camera for the window, either directly or
 * through an intermediate picture. DrawThrough narrows the renderers by layer and range, then by
 * view, and sets lighting and shadows before it draws. The shadow pass starts from the list before
 * the view test, since something out of sight can still cast a shadow into it.
 */
#include "platform/render/SceneRenderer.h"

#include "platform/render/Camera.h"
#include "platform/render/Display.h"
#include "platform/render/Light.h"
#include "platform/render/Quality.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Engine.h"

namespace Platform {
namespace {

/// The shadow map covers a ball of this radius, this far ahead of the camera.
constexpr float ShadowRadius = 75;
constexpr float ShadowLead = 62;
/// Shaders' clocks start over after this many seconds, before a float gets too coarse for smooth waves.
constexpr double ShaderClockPeriod = 7200;

template <class T>
std::vector<T*> Running(const Engine& engine) {
    auto all = engine.FindAll<T>();
    std::erase_if(all, [](const T* component) { return !component->IsActiveAndEnabled(); });
    return all;
}

/// How much larger things look through the camera than through a 60 degree lens.
float Magnification(const Camera& camera) {
    // A 60 degree lens gives 1, and a 30 degree one about 2.15.
    return std::tan(30 * Math::Deg2Rad) / std::tan(camera.fieldOfView / 2 * Math::Deg2Rad);
}

bool IsWithinLayerDistance(const Camera& camera, const View& view, int layer, const Bounds& bounds) {
    const float limit = camera.layerCullDistances.at(layer);
    // Zero or less means that the layer has no limit.
    if (limit <= 0) return true;
    if (camera.layerCullSpherical) return bounds.DistanceTo(view.position) <= limit;
    // Measures depth along the view, less half the box's diagonal, so large things stay until they
    // are wholly past the limit: a centre 120 ahead with a diagonal of 40 counts as 100.
    return glm::dot(bounds.Center() - view.position, view.Forward()) - glm::length(bounds.Size()) / 2 <= limit;
}

std::vector<Renderer*> SeenBy(const Camera& camera, std::vector<Renderer*> renderers) {
    const View view = camera.CurrentView();
    const Frustum frustum(view.ViewProjection());
    std::erase_if(renderers, [&](const Renderer* renderer) {
        const Bounds bounds = renderer->WorldBounds();
        return !frustum.Touches(bounds) || !IsWithinLayerDistance(camera, view, renderer->GetNode().Layer(), bounds);
    });
    return renderers;
}

void AddItems(std::vector<DrawItem>& items, Renderer& renderer, const View& view) {
    const auto [mesh, model, shapeWeight] = renderer.GeometryFor(view);
    if (!mesh) return;
    const float distance = glm::distance(renderer.WorldBounds().Center(), view.position);
    for (const auto& material : renderer.SharedMaterials()) {
        // The item points into the renderer and its material, so both must stay unchanged until
        // the painter has drawn it.
        if (material) items.push_back({mesh, material.get(), model, shapeWeight, &renderer.properties, distance});
    }
}

}  // namespace

void SceneRenderer::Draw() {
    Camera* forWindow = nullptr;
    for (Camera* camera : Running<Camera>(GetEngine())) {
        if (const auto texture = camera->targetTexture) {
            const RenderTexture::Target target(*texture);
            DrawThrough(*camera);
            texture->Resolve();
        } else if (!forWindow || camera->depth >= forWindow->depth) {
            // The highest depth wins, and among equals the one found last.
            forWindow = camera;
        }
    }
    // Comes after the loop, so the window camera can show textures that were drawn in this same
    // call.
    if (forWindow) return DrawToWindow(*forWindow);
    _painter.Draw({}, {}, Camera::DefaultBackground);
    _trianglesDrawn = 0;
}

std::vector<Renderer*> SceneRenderer::VisibleTo(const Camera& camera) const {
    return SeenBy(camera, InRangeOf(camera));
}

Bitmap SceneRenderer::Snapshot(std::vector<DrawItem> items, const View& view, const Lighting& lighting, int width,
                               int height) {
    GetEngine().Get<Display>().Open();
    // The shadow map belongs to a camera's view, not to this one. DrawThrough sets lighting and
    // shadows again for itself, so nothing set here reaches the next frame.
    _painter.DropShadows();
    _painter.SetLighting(lighting, 0);
    return _painter.Snapshot(std::move(items), view, width, height);
}

void SceneRenderer::DrawToWindow(Camera& camera) {
    using enum Quality::Antialiasing;
    const auto& quality = GetEngine().Get<Quality>().Current();
    if (quality.antialiasing == None && quality.resolution == 1) {
        _picture.reset();
        return DrawThrough(camera);
    }

    // At 0.75 a 1920 by 1080 window gives 1440 by 810. The lower limit of 1 keeps an empty window
    // from asking for a texture without size.
    const glm::ivec2 size = glm::max(camera.PixelSize() * quality.resolution, 1.f);
    const auto format =
        quality.antialiasing == Multisampling ? RenderTexture::Format::AntialiasedColor : RenderTexture::Format::Color;
    // Kept between frames, and replaced only when the size or format changes.
    if (!_picture || glm::ivec2(_picture->Width(), _picture->Height()) != size || _picture->GetFormat() != format) {
        _picture = std::make_shared<RenderTexture>(size.x, size.y, format);
    }
    {
        const RenderTexture::Target target(*_picture);
        DrawThrough(camera);
    }
    if (quality.antialiasing == EdgeFilter) return _painter.FillTarget("SmoothEdges", _picture);
    _picture->CopyToTarget();
}

void SceneRenderer::DrawThrough(Camera& camera) {
    const auto inRange = InRangeOf(camera);
    const auto visible = SeenBy(camera, inRange);
    // Raised before the items are gathered, so changes that handlers make to materials or
    // properties show in this frame. The list of visible renderers is already settled.
    for (Renderer* renderer : visible) renderer->WillRender.Raise(camera);

    const auto suns = Running<Light>(GetEngine());
    // Only the first running light counts; with none, default lighting is used.
    const Light* sun = suns.empty() ? nullptr : suns.front();
    // The remainder is taken as a double and only then narrowed, which keeps its precision: 7205
    // seconds becomes 5.
    const auto time = static_cast<float>(std::fmod(GetEngine().Time().now, ShaderClockPeriod));
    // The light shines along its node's forward, so the way to the sun is the reverse.
    _painter.SetLighting(sun ? Lighting{sun->air, -sun->GetNode().Forward(), sun->color} : Lighting(), time);
    // Clears what an earlier camera left, in case this one casts no shadows.
    _painter.DropShadows();
    if (sun && sun->castsShadows) CastShadows(camera, *sun, inRange);

    const View view = camera.CurrentView();
    std::vector<DrawItem> items;
    for (Renderer* renderer : visible) AddItems(items, *renderer, view);
    if (!camera.showsSky)
        std::erase_if(items, [](const DrawItem& item) { return item.material->queue == RenderQueue::Sky; });
    // Starts over for each camera and leaves out the shadow pass, so the count is that of the last
    // camera drawn.
    _trianglesDrawn = 0;
    for (const DrawItem& item : items) _trianglesDrawn += item.mesh->TriangleCount();
    _painter.Draw(std::move(items), view, camera.backgroundColor);
}

void SceneRenderer::CastShadows(const Camera& camera, const Light& sun, const std::vector<Renderer*>& renderers) {
    const int resolution = GetEngine().Get<Quality>().Current().shadowResolution;
    if (resolution == 0) return;

    // The map moves by whole texels, or the shadows' edges would crawl.
    const Quat rotation = sun.GetNode().Rotation();
    const Vec3 center = camera.GetNode().Position() + camera.GetNode().Forward() * ShadowLead;
    const float texel = 2 * ShadowRadius / static_cast<float>(resolution);
    // Rounds in the sun's own axes, where the texels lie, and then turns the point back. At a
    // resolution of 2048 a texel is 150 / 2048, about 0.073 units.
    const Vec3 snapped = rotation * (glm::round(glm::inverse(rotation) * center / texel) * texel);
    // The depth reaches 150 either way, twice the ball's radius, to take in casters between the
    // ball and the sun.
    const View fromSun = View::Orthographic(snapped, rotation, Vec2(ShadowRadius), -2 * ShadowRadius, 2 * ShadowRadius);

    const Frustum frustum(fromSun.ViewProjection());
    std::vector<DrawItem> casters;
    for (Renderer* renderer : renderers) {
        if (renderer->castsShadows && frustum.Touches(renderer->WorldBounds())) AddItems(casters, *renderer, fromSun);
    }
    _painter.CastShadows(casters, fromSun, resolution);
}

std::vector<Renderer*> SceneRenderer::InRangeOf(const Camera& camera) const {
    const Vec3 eye = camera.GetNode().Position();
    // Distances are divided by this: at a detail range of 2.5 and a 60 degree lens, 100 units
    // count as 40.
    const float stretch = GetEngine().Get<Quality>().Current().detailRange * Magnification(camera);
    auto renderers = Running<Renderer>(GetEngine());
    std::erase_if(renderers, [&](const Renderer* renderer) {
        const Node& node = renderer->GetNode();
        const float distance = glm::distance(node.Position(), eye) / stretch;
        const bool onLayer = (camera.cullingMask >> node.Layer() & 1) != 0;
        // The near end is included and the far end is not, so where two levels meet at 50, exactly
        // one is drawn at 50.
        return !onLayer || distance < renderer->detailRange.from || distance >= renderer->detailRange.to;
    });
    return renderers;
}

}  // namespace Platform
