#pragma once

#include <cstdint>

namespace Platform {

/// Seconds between two physics steps.
constexpr float PhysicsStepTime = 0.02f;

/// Time in seconds, constant within a frame. Game time is real time times `scale`, and slows down in a very long frame.
struct FrameTime {
    /// Game time since the last frame; `PhysicsStepTime` during a physics step.
    float delta = 0;
    float realDelta = 0;
    double now = 0;
    double realNow = 0;
    int64_t frame = 0;
    float scale = 1;
    /// How far this frame lies between the last physics step and the next, 0..1.
    float physicsBlend = 0;
};

}  // namespace Platform
