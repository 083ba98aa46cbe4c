#pragma once

#include "battle/ships/ShipTypes.h"

namespace Quorvane {

/// The seconds of game time between which a sector reloads.
struct ReloadWindow {
    double start = 0;
    double end = 0;

    /// One that has just run out, and so reads as loaded.
    static ReloadWindow Elapsed() { return {GameTime() - 0.001, GameTime()}; }

    /// From 0 to 1; 0 for a window without length.
    float Progress() const {
        return start == end ? 0 : Math::Clamp01(static_cast<float>((GameTime() - start) / (end - start)));
    }
};

}  // namespace Quorvane
