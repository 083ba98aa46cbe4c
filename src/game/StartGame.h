#pragma once

#include <string>

#include "core/Game.h"

namespace Quorvane {

/// Where this run of the game plays.
struct LaunchOptions {
    /// Ends with "/".
    std::string backendUrl;
    /// "host:port". Empty for the fastest of those that the backend names.
    std::string roomHost;
};

/// Registers the first scene and "Start", and loads the first with the next frame. The content must be registered.
void StartGame(const LaunchOptions& options);

}  // namespace Quorvane
