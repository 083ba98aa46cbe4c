/*
 * Records the node's path as points after each frame and builds a ribbon from them for a given
 * view. Every point carries the length of path up to it, which both spaces the points and places
 * the texture. The node's present position joins the path only while the ribbon is built, so the
 * trail reaches the node between stored points.
 */
#include "platform/render/TrailRenderer.h"

#include "platform/render/View.h"
#include "platform/scene/Engine.h"

namespace Platform {
namespace {

/// A move this long in one frame is a jump, which leaves no trail.
constexpr float JumpDistance = 60;

}  // namespace

TrailRenderer::TrailRenderer(TrailSettings settings, MaterialPtr material) : settings(settings) {
    SetSharedMaterial(std::move(material));
}

TrailRenderer::Point TrailRenderer::Head() const {
    const Vec3 position = GetNode().Position();
    const float travelled =
        _points.empty() ? 0 : _points.back().travelled + glm::distance(position, _points.back().position);
    return {position, GetEngine().Time().now, travelled};
}

void TrailRenderer::OnLateFrame() {
    if (!_points.empty() && Head().travelled - _points.back().travelled > JumpDistance) Clear();
    // Measured again, because after a `Clear` the length starts from 0.
    const Point head = Head();
    if (_points.empty() || head.travelled - _points.back().travelled >= settings.spacing) _points.push_back(head);
    // One spent point stays, for the ribbon to fade towards.
    while (_points.size() > 1 && head.time - _points[1].time > settings.time) _points.pop_front();
}

Bounds TrailRenderer::WorldBounds() const {
    Bounds bounds;
    if (_points.size() < 2) return bounds;
    // The margin allows for the ribbon's width and for the head, which may be almost `spacing`
    // beyond the newest point.
    for (const Point& point : _points)
        bounds.Add(point.position, std::max(settings.startWidth, settings.endWidth) + settings.spacing);
    return bounds;
}

Renderer::Geometry TrailRenderer::GeometryFor(const View& view) {
    std::vector<Point> path(_points.begin(), _points.end());
    const Point head = Head();
    if (path.empty() || head.travelled - path.back().travelled > 0.05f) path.push_back(head);

    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
    for (uint32_t i = 0; i < path.size(); ++i) {
        const Point& point = path[i];
        // The direction runs from the previous point to the next, which smooths corners; the ends
        // use their one neighbour. With four points, point 1 uses 2 minus 0 and point 3 uses 3
        // minus 2.
        const Vec3 along = path[std::min<size_t>(i + 1, path.size() - 1)].position - path[i == 0 ? 0 : i - 1].position;
        const Vec3 across =
            Math::Normalized(glm::cross(settings.level ? Math::Up : view.position - point.position, along));
        // With `time` at 2, a point half a second old has age 0.25, a quarter of the way from
        // start to end. The oldest point takes the end colour whatever its age, so a young trail
        // fades out too.
        const auto age = static_cast<float>(head.time - point.time) / settings.time;
        const float width = Math::Lerp(settings.startWidth, settings.endWidth, age);
        const auto color = Color32::From(Math::Lerp(settings.startColor, settings.endColor, i == 0 ? 1 : age));
        for (float u : {0.f, 1.f}) {
            vertices.push_back({.position = point.position + across * width * (u - 0.5f),
                                .uv = {u, point.travelled / settings.textureLength},
                                .color = color});
        }
        // Point i owns vertices 2i and 2i + 1, so the first quad goes round 0, 2, 3, 1.
        if (i > 0) AddQuad(indices, 2 * i - 2, 2 * i, 2 * i + 1, 2 * i - 1);
    }
    _mesh.Set(std::move(vertices), std::move(indices));
    return {&_mesh};
}

}  // namespace Platform
