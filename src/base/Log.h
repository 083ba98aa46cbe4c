#pragma once

#include <fmt/format.h>

#include <exception>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>

/// The process's log: standard error, and a file when one is given. Safe on any thread.
/// Never log a token or the device id.
namespace Log {

enum class Level { Info, Warning, Error, Exception };

/// Writes one line. The tags of a styled text (`<b>`, `<color=...>`) are left out of it.
void Write(Level level, std::string_view text);
/// `text` without the bold, italic, colour and size tags; anything else between angle brackets stays.
std::string WithoutStyleTags(std::string_view text);
/// Drops everything below `level`.
void SetLevel(Level level);
/// Keeps what is below `level` off standard error only.
void SetTerminalLevel(Level level);
/// Also writes to a size-capped file. Call before other threads start.
void AddFile(const std::filesystem::path& file);
/// How many exceptions were logged so far. Whole-game tests fail when it is not zero.
int ExceptionCount();

template <class... Args>
void Info(fmt::format_string<Args...> text, Args&&... args) {
    Write(Level::Info, fmt::format(text, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> text, Args&&... args) {
    Write(Level::Warning, fmt::format(text, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> text, Args&&... args) {
    Write(Level::Error, fmt::format(text, std::forward<Args>(args)...));
}

void Exception(std::string_view where, const std::exception& error);

}  // namespace Log

/// Runs `work`. An exception ends only that work and is logged; the result is false then.
template <class Work>
bool Guarded(std::string_view where, Work&& work) {
    try {
        std::forward<Work>(work)();
        return true;
    } catch (const std::exception& error) {
        Log::Exception(where, error);
        return false;
    }
}
