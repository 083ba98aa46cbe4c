#pragma once

#include <filesystem>
#include <string_view>

namespace Platform {

class Engine;

/// The game's folder under $XDG_DATA_HOME, or under ~/.local/share.
std::filesystem::path DefaultDataFolder();

/// A file of the engine's data folder. Empty when the engine has none, and whatever is stored then lasts only for the
/// run.
std::filesystem::path DataFile(const Engine& engine, std::string_view name);

}  // namespace Platform
