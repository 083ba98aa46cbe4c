/*
 * Plays a script from standard input against the game and answers each command with a line of JSON
 * on standard output. Drive builds the game and its driver from a hand-over value, lets the script
 * run, and writes the calendar and the variables back into that value. If the script asked for a
 * restart, the process replaces itself with a fresh run of the same program, which finds the
 * hand-over in its environment. Otherwise the scratch folder is removed and the exit code tells
 * whether all went well.
 */
#include <unistd.h>

#include <CLI/CLI.hpp>

#include "apps/drive/Driver.h"
#include "base/Guid.h"

namespace Quorvane {
namespace {

using Models::JsonValue;

/// Carries the calendar, the script's variables and the data folder over a `restart`.
constexpr char HandOverVariable[] = "QUORVANE_DRIVE_HAND_OVER";

/// Plays the script to its end, its first failure or a `restart`. False on a failure.
bool PlayScript(Driver& driver, DrivenGame& game, const Driver::Memory& memory) {
    // The driver holds a reference to this same Memory and sets the flag through it, so a restart
    // command is still answered before the loop ends.
    while (!memory.restartWanted) {
        game.PlayUntilCommand();
        const auto line = ScriptLine::ReadNext();
        if (!line) break;
        JsonValue answer;
        answer.Set("command", line->Text());
        try {
            const auto value = driver.Execute(*line);
            // A command may return normally although the game logged an exception on the way. That
            // counts as a failure too.
            if (Log::ExceptionCount() > 0) throw std::runtime_error("An exception was logged");
            answer.Set("ok", true);
            if (!value.IsNull()) answer.Set("value", value);
        } catch (const std::exception& error) {
            answer.Set("ok", false).Set("error", error.what());
        }
        fmt::print("{}\n", answer.Dump());
        // Through a pipe the answer would otherwise sit in the buffer, while the sender of the
        // script may be waiting for it.
        std::fflush(stdout);
        if (answer.Find("error")) return false;
    }
    return true;
}

int Drive(GameOptions options, const std::string& failureShot, char** argv) {
    const char* inherited = std::getenv(HandOverVariable);
    JsonValue handOver = JsonValue::Parse(inherited ? inherited : "{}");
    if (!inherited) {
        handOver.Set("utc", "2027-03-03T12:00:00Z").Set("variables", JsonValue::Object());
        handOver.Set("scratch",
                     (std::filesystem::temp_directory_path() / ("quorvane-" + Guid::New().ToString())).string());
    }
    const std::filesystem::path scratch = handOver.Find("scratch").AsString();
    // A folder given with --data-dir is used instead and outlives the run, as the scratch path is
    // what gets removed at the end.
    if (options.dataDir.empty()) options.dataDir = scratch;

    Driver::Memory memory{JsonValue(handOver.Find("variables"))};
    bool passed = false;
    {
        // The inner block destroys the game and the driver before the process is replaced or the
        // folder removed, since execv runs no destructors.
        DrivenGame game(options, DateTime::TryParse(handOver.Find("utc").AsString()).value());
        Driver driver(game, memory);
        passed = PlayScript(driver, game, memory);
        if (!passed && !failureShot.empty()) game.GetEngine().Get<Display>().Screenshot(failureShot);
        handOver.Set("utc", game.Clock().UtcNow().ToString()).Set("variables", memory.variables);
    }
    // Counted once more, because closing the game may log an exception as well.
    passed = passed && Log::ExceptionCount() == 0;

    if (passed && memory.restartWanted) {
        setenv(HandOverVariable, handOver.Dump().c_str(), true);
        // On success execv does not return. The scratch folder stays, for its path is in the
        // hand-over.
        execv(std::filesystem::read_symlink("/proc/self/exe").c_str(), argv);
        throw std::runtime_error("Cannot restart");
    }
    std::filesystem::remove_all(scratch);
    return passed ? 0 : 1;
}

}  // namespace
}  // namespace Quorvane

int main(int argc, char** argv) {
    Quorvane::GameOptions options{.seed = 1};
    bool window = false, verbose = false;
    std::string failureShot;
    CLI::App commandLine(
        "Plays Quorvane from a script on standard input. Without --data-dir it starts as a new player.");
    options.AddTo(commandLine);
    commandLine.add_option("--seed", options.seed, "For every random draw");
    commandLine.add_flag("--window", window, "Draw every frame in a window, in real time");
    commandLine.add_flag("--verbose", verbose, "Print the whole log");
    commandLine.add_option("--failure-shot", failureShot, "Where to put a picture of the screen when a command fails")
        ->type_name("FILE.png");
    commandLine.add_option("--backend-revision", options.backendRevision,
                           "The revision that the embedded backend calls current");
    CLI11_PARSE(commandLine, argc, argv);

    options.display.offscreen = !window;
    Log::SetTerminalLevel(verbose ? Log::Level::Info : Log::Level::Warning);
    try {
        return Quorvane::Drive(options, failureShot, argv);
    } catch (const std::exception& error) {
        fmt::print(stderr, "quorvane-drive: {}\n", error.what());
        return 1;
    }
}
