#pragma once

#include "platform/scene/System.h"

namespace Platform {

/// How much the picture may cost.
class Quality : public System {
public:
    static constexpr int LevelCount = 3;

    enum class Antialiasing { None, EdgeFilter, Multisampling };

    struct Profile {
        /// Of the 3D picture against the window; the interface is always sharp.
        float resolution;
        Antialiasing antialiasing;
        /// The side of the sun's shadow map; 0 for no shadows.
        int shadowResolution;
        /// Stretches the distances at which models lose detail.
        float detailRange;
        /// The share of particles that is emitted.
        float particles;
    };

    using System::System;

    int Level() const { return _level; }
    /// From 0, the cheapest; clamped to the levels there are.
    void SetLevel(int level);
    /// A level asks less of a software renderer than of a graphics card.
    const Profile& Current() const;

private:
    int _level = 1;
};

}  // namespace Platform
