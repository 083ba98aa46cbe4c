#pragma once

#include <vector>

#include "base/Math.h"

namespace Quorvane {

/// A sketch in the world for a debugging tool to draw.
struct Gizmos {
    struct Line {
        Vec3 from;
        Vec3 to;
        Color color;
    };
    struct Marker {
        Vec3 center;
        float size = 0;  // A sphere's radius, a cube's edge.
        Color color;
    };

    std::vector<Line> lines;
    std::vector<Marker> spheres;
    std::vector<Marker> cubes;
};

}  // namespace Quorvane
