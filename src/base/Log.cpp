#include "base/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <atomic>

namespace Log {
namespace {

constexpr size_t MaxFileSize = 2 << 20;
std::atomic<int> exceptionCount;

spdlog::logger& Logger() {
    static spdlog::logger logger("quorvane", std::make_shared<spdlog::sinks::stderr_color_sink_mt>());
    return logger;
}

spdlog::level::level_enum ToSpdlog(Level level) {
    constexpr std::array Levels{spdlog::level::info, spdlog::level::warn, spdlog::level::err, spdlog::level::critical};
    return Levels.at(static_cast<size_t>(level));
}

}  // namespace

void Write(Level level, std::string_view text) {
    if (level == Level::Exception) ++exceptionCount;
    Logger().log(ToSpdlog(level), text);
}

void SetLevel(Level level) {
    Logger().set_level(ToSpdlog(level));
}

void SetTerminalLevel(Level level) {
    Logger().sinks().front()->set_level(ToSpdlog(level));
}

void AddFile(const std::filesystem::path& file) {
    Logger().sinks().push_back(std::make_shared<spdlog::sinks::rotating_file_sink_mt>(file, MaxFileSize, 1));
    Logger().flush_on(spdlog::level::info);
}

int ExceptionCount() {
    return exceptionCount;
}

void Exception(std::string_view where, const std::exception& error) {
    Write(Level::Exception, fmt::format("Exception in {}: {}", where, error.what()));
}

}  // namespace Log
