#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "base/Version.h"
#include "platform/render/Display.h"

namespace CLI {
class App;
}

namespace Quorvane {

/// How one run of the game is set up.
struct GameOptions {
    /// Empty: a backend and a room server run inside this process.
    std::string backend;
    /// "host:port". Empty: the fastest of those that the backend names.
    std::string rooms;
    std::filesystem::path dataDir;
    Platform::DisplayOptions display{.title = "Quorvane", .offscreen = false};
    std::optional<uint64_t> seed;
    /// The revision that the embedded backend calls current.
    int backendRevision = ClientRevision;

    /// The options that the game and the drive program share.
    void AddTo(CLI::App& commandLine);
};

}  // namespace Quorvane
