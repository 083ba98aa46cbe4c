/*
 * Turns events into lines of JSON and appends them to the journal's file, the metrics ones by way
 * of a buffer.
 */
#include "services/analytics/Journals.h"

#include "platform/storage/DataFolder.h"

namespace Quorvane {

AnalyticsJournal::AnalyticsJournal(Engine& engine) : System(engine), _file(DataFile(engine, FileName)) {}

std::string AnalyticsJournal::Line(std::string_view service, const std::string& eventName,
                                   const AnalyticsParams& parameters) const {
    return ToJson({{"time", GetEngine().Clock().UtcNow().ToString()},
                   {"service", std::string(service)},
                   {"event", eventName},
                   {"parameters", ToJson(parameters)}})
        .Dump();
}

MetricsJournal::MetricsJournal(Engine& engine) : System(engine), _journal(engine.Get<AnalyticsJournal>()) {}

void MetricsJournal::Report(const std::string& eventName, const AnalyticsParams& parameters) {
    constexpr size_t BufferSize = 32;
    // Made into a line now, so that it carries the time of the event and not of the sending.
    _buffer.push_back(_journal.Line("metrics", eventName, parameters));
    if (_buffer.size() >= BufferSize) SendEventsBuffer();
}

void MetricsJournal::SendEventsBuffer() {
    // The buffer is emptied before the first write, so the loop runs over a list that nothing else
    // can change.
    for (const std::string& line : std::exchange(_buffer, {})) _journal.Write(line);
}

}  // namespace Quorvane
