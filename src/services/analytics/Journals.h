#pragma once

#include "core/Game.h"
#include "core/analytics/IAnalytics.h"
#include "platform/storage/JsonLinesFile.h"

namespace Quorvane {

/// Where the outward services end: "analytics.jsonl" in the data folder, one event a line. Nothing leaves the machine.
class AnalyticsJournal final : public System {
public:
    static constexpr char FileName[] = "analytics.jsonl";

    explicit AnalyticsJournal(Engine& engine);

    /// An event as it is written, stamped with the time.
    std::string Line(std::string_view service, const std::string& eventName, const AnalyticsParams& parameters) const;
    void Write(const std::string& line) { _file.Append(line); }
    void Write(std::string_view service, const std::string& eventName, const AnalyticsParams& parameters = {}) {
        Write(Line(service, eventName, parameters));
    }

private:
    JsonLinesFile _file;
};

/// The product analytics, which are there from the first scene on. Events wait in a buffer until it is sent or full.
class MetricsJournal final : public System {
public:
    explicit MetricsJournal(Engine& engine);
    ~MetricsJournal() override { SendEventsBuffer(); }

    void Report(const std::string& eventName, const AnalyticsParams& parameters = {});
    void SendEventsBuffer();

private:
    AnalyticsJournal& _journal;
    std::vector<std::string> _buffer;
};

}  // namespace Quorvane
