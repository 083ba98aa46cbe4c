#include <CLI/CLI.hpp>
#include <thread>

#include "apps/game/GameProcess.h"
#include "apps/game/StopSignals.h"
#include "platform/audio/AudioEngine.h"
#include "platform/render/FailureWindow.h"

namespace Quorvane {
namespace {

void Play(const GameOptions& options, const StopSignals& signals) {
    const SystemClock clock;
    GameProcess game(options, clock);
    Engine& engine = game.GetEngine();
    engine.Get<Display>().Open();
    engine.Get<AudioEngine>().Open(AudioOutput::Speakers);
    game.Start();

    // Vertical sync sets the pace where there is one, and the display itself while the window is minimized. The limit
    // is for a window with no vertical sync.
    using Stopwatch = std::chrono::steady_clock;
    constexpr std::chrono::milliseconds ShortestFrame(4);
    for (auto last = Stopwatch::now(); !engine.HasQuit();) {
        // Asked again each frame: a quit is put off while a scene loads.
        if (signals.Requested()) engine.RequestQuit();
        std::this_thread::sleep_until(last + ShortestFrame);
        const auto now = Stopwatch::now();
        engine.RunFrame(std::chrono::duration<double>(now - std::exchange(last, now)).count(), true);
    }
}

}  // namespace
}  // namespace Quorvane

int main(int argc, char** argv) {
    Quorvane::GameOptions options;
    CLI::App commandLine("Quorvane: naval battles between sailing ships");
    options.AddTo(commandLine);
    CLI11_PARSE(commandLine, argc, argv);

    // The terminal gets what went wrong; the whole log is in the data folder.
    Log::SetTerminalLevel(Log::Level::Exception);
    try {
        const Quorvane::StopSignals signals;
        Quorvane::Play(options, signals);
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "quorvane: {}\n", error.what());
        // Started from a desktop launcher, the player sees no terminal.
        Platform::ShowFailure("Quorvane", error.what());
        return 1;
    }
}
