#pragma once

#include <cmath>

#include "platform/scene/Engine.h"

/// Runs undrawn frames for that many seconds.
inline void RunFor(Platform::Engine& engine, double seconds, int framesPerSecond = 60) {
    for (long frames = std::lround(seconds * framesPerSecond); frames > 0; --frames)
        engine.RunFrame(1.0 / framesPerSecond);
}
