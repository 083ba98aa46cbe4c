#include "apps/game/GameOptions.h"

#include <CLI/CLI.hpp>

#include "base/Strings.h"

namespace Quorvane {
namespace {

void ReadSize(const std::string& text, Platform::DisplayOptions& display) {
    constexpr int Smallest = 240, Largest = 8192;
    const auto sides = Strings::Split(text, 'x');
    display.width = Strings::Parse<int>(sides.front()).value_or(0);
    display.height = Strings::Parse<int>(sides.back()).value_or(0);
    const auto [shorter, longer] = std::minmax(display.width, display.height);
    if (sides.size() != 2 || shorter < Smallest || longer > Largest)
        throw CLI::ValidationError("--size", "try 1280x720");
}

}  // namespace

void GameOptions::AddTo(CLI::App& commandLine) {
    commandLine.set_version_flag("--version", GameVersion);
    commandLine.add_option("--backend", backend, "Play on a hosted backend instead of the built-in one")
        ->type_name("URL");
    commandLine.add_option("--rooms", rooms, "Use this room server instead of the backend's")->type_name("HOST:PORT");
    commandLine.add_option("--data-dir", dataDir, "Keep saves and settings here")->type_name("DIR");
    commandLine
        .add_option_function<std::string>(
            "--size", [this](const std::string& text) { ReadSize(text, display); }, "The window's size")
        ->type_name("WxH");
    commandLine.add_flag("--fullscreen", display.fullscreen, "Fill the screen");
}

}  // namespace Quorvane
