/*
 * Sends each message through one spdlog logger and to every live Feed. Write is the path they
 * take: it counts exceptions, strips style tags, logs, then appends to the feeds. Levels filter
 * only what the logger prints; the count and the feeds get messages of any level. feedsMutex
 * guards both the list of feeds and the lines inside them.
 */
#include "base/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <atomic>
#include <mutex>

#include "base/LogFeed.h"

namespace Log {
namespace {

constexpr size_t MaxFileSize = 2 << 20;
std::atomic<int> exceptionCount;
std::mutex feedsMutex;
std::vector<Feed*> feeds;

spdlog::logger& Logger() {
    static spdlog::logger logger("quorvane", std::make_shared<spdlog::sinks::stderr_color_sink_mt>());
    return logger;
}

spdlog::level::level_enum ToSpdlog(Level level) {
    // Indexed by the value of Level, so the order must match that enum.
    constexpr std::array Levels{spdlog::level::info, spdlog::level::warn, spdlog::level::err, spdlog::level::critical};
    return Levels.at(static_cast<size_t>(level));
}

bool IsStyleTag(std::string_view tag) {
    if (tag.starts_with('/')) tag.remove_prefix(1);
    return tag == "b" || tag == "i" || tag == "color" || tag == "size" || tag.starts_with("color=") ||
           tag.starts_with("size=");
}

}  // namespace

std::string WithoutStyleTags(std::string_view text) {
    std::string plain;
    plain.reserve(text.size());
    while (!text.empty()) {
        const size_t open = text.find('<');
        plain += text.substr(0, open);
        if (open == std::string_view::npos) break;
        text.remove_prefix(open);
        const size_t close = text.find('>');
        const bool tag = close != std::string_view::npos && IsStyleTag(text.substr(1, close - 1));
        if (!tag) plain += '<';
        // A '<' that opens no style tag is kept and passed alone, so a tag right after it is still
        // found: "a < <b>b</b>" gives "a < b".
        text.remove_prefix(tag ? close + 1 : 1);
    }
    return plain;
}

void Write(Level level, std::string_view styled) {
    if (level == Level::Exception) ++exceptionCount;
    // Messages may carry the tags that a text on screen reads; a log is read as it stands.
    const std::string text = WithoutStyleTags(styled);
    Logger().log(ToSpdlog(level), text);

    const std::lock_guard lock(feedsMutex);
    for (Feed* feed : feeds) feed->_lines.push_back({level, text});
}

Feed::Feed() {
    const std::lock_guard lock(feedsMutex);
    feeds.push_back(this);
}

Feed::~Feed() {
    const std::lock_guard lock(feedsMutex);
    std::erase(feeds, this);
}

std::vector<Feed::Line> Feed::Take() {
    const std::lock_guard lock(feedsMutex);
    // Write appends under the same mutex, so a line lands in exactly one batch.
    return std::exchange(_lines, {});
}

void SetLevel(Level level) {
    Logger().set_level(ToSpdlog(level));
}

void SetTerminalLevel(Level level) {
    // Relies on the stderr sink staying first; AddFile appends behind it.
    Logger().sinks().front()->set_level(ToSpdlog(level));
}

void AddFile(const std::filesystem::path& file) {
    // The 1 keeps one older file beside the current one.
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
