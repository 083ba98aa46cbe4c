#pragma once

#include "base/Math.h"

namespace Platform {

/// Where a picture is taken from, and through what lens.
struct View {
    Vec3 position{};
    Quat rotation{1, 0, 0, 0};
    Mat4 projection{1};

    /// The field of view is vertical, in degrees.
    static View Perspective(Vec3 position, Quat rotation, float fieldOfView, float aspect, float nearClip,
                            float farClip);
    static View Orthographic(Vec3 position, Quat rotation, Vec2 halfSize, float nearClip, float farClip);

    Vec3 Forward() const { return rotation * Math::Forward; }
    Mat4 ViewProjection() const;
};

}  // namespace Platform
