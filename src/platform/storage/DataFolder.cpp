/*
 * Works out storage paths from the environment and the engine's data folder.
 */
#include "platform/storage/DataFolder.h"

#include <cstdlib>

#include "platform/scene/Engine.h"

namespace Platform {
namespace {

std::filesystem::path PathFromEnvironment(const char* variable) {
    const char* value = std::getenv(variable);
    // An unset variable becomes an empty path; a path cannot be built from a null pointer.
    return value ? value : "";
}

}  // namespace

std::filesystem::path DefaultDataFolder() {
    const std::filesystem::path dataHome = PathFromEnvironment("XDG_DATA_HOME");
    // An unset, empty or relative XDG_DATA_HOME is not absolute, so HOME is used.
    return (dataHome.is_absolute() ? dataHome : PathFromEnvironment("HOME") / ".local/share") / "quorvane";
}

std::filesystem::path DataFile(const Engine& engine, std::string_view name) {
    return engine.DataDir().empty() ? std::filesystem::path() : engine.DataDir() / name;
}

}  // namespace Platform
