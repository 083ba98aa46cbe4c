#pragma once

#include <deque>

#include "platform/render/Renderer.h"

namespace Platform {

struct TrailSettings {
    /// Seconds that a point of the trail lasts.
    float time = 1;
    /// Metres between points.
    float spacing = 2;
    float startWidth = 1;
    float endWidth = startWidth;
    Color startColor{};
    Color endColor = startColor.WithAlpha(0);
    /// Lies level, as a wake does, instead of turning to the camera.
    bool level = false;
    /// Metres of trail to one height of the texture, whose width spans the trail.
    float textureLength = 10;
};

/// A ribbon along the path that its node has just taken.
class TrailRenderer : public Renderer {
public:
    TrailRenderer(TrailSettings settings, MaterialPtr material);

    TrailSettings settings;

    void Clear() { _points.clear(); }
    int PointCount() const { return static_cast<int>(_points.size()); }

    Bounds WorldBounds() const override;
    Geometry GeometryFor(const View& view) override;

private:
    struct Point {
        Vec3 position;
        double time;
        float travelled;
    };

    void OnDisable() override { Clear(); }
    void OnLateFrame() override;
    Point Head() const;

    /// The oldest first.
    std::deque<Point> _points;
    Mesh _mesh;
};

}  // namespace Platform
