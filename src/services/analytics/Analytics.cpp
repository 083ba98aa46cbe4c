/*
 * Passes each product event to all registered services in the order they were added, while debug
 * events skip them and go straight to the metrics journal. The Event overloads forward to the
 * matching overload of each service; the DebugEvent overloads all end in ReportDebug. Diagnostic
 * and EventNow are the variants that flush at once.
 */
#include "services/analytics/Analytics.h"

#include "core/util/ListExtensions.h"
#include "services/analytics/Journals.h"

namespace Quorvane {

// Keeps a bare pointer and takes no ownership. With no service added, events vanish silently.
void Analytics::Add(IAnalytics& analytics) {
    ListExtension::AddIfNew(_services, &analytics);
}

void Analytics::Event(const std::string& eventName) {
    for (IAnalytics* service : _services) service->Event(eventName);
}

void Analytics::Event(const std::string& eventName, const std::string& param) {
    for (IAnalytics* service : _services) service->Event(eventName, param);
}

void Analytics::Event(const std::string& eventName, const std::string& pName, const std::string& pValue) {
    for (IAnalytics* service : _services) service->Event(eventName, pName, pValue);
}

void Analytics::Event(const std::string& eventName, std::span<const std::string> values) {
    for (IAnalytics* service : _services) service->Event(eventName, values);
}

void Analytics::Event(const std::string& eventName, const AnalyticsParams& parameters) {
    for (IAnalytics* service : _services) service->Event(eventName, parameters);
}

void Analytics::ForceSend() {
    for (IAnalytics* service : _services) service->ForceSend();
}

void Analytics::SendStarsRating(int stars) {
    // The rating is sent as text, so 4 stars become "4".
    Event("Stars_Rating", "stars", std::to_string(stars));
}

void Analytics::SendStarsClicked5() {
    Event("Stars_Clicked_5");
}

void Analytics::DebugEvent(const std::string& name) {
    ReportDebug(name, {});
}

void Analytics::DebugEvent(const std::string& name, const std::string& param) {
    ReportDebug(name, param);
}

void Analytics::DebugEvent(const std::string& name, const std::string& pName, const std::string& pValue) {
    DebugEvent(name, {{pName, pValue}});
}

void Analytics::DebugEvent(const std::string& name, const AnalyticsParams& parameters) {
    ReportDebug(name, ToJson(parameters));
}

// The name becomes the key inside the "DEBUG" event: name "Load" with parameter "slow" is reported
// as {"Load": "slow"}. A name alone has an empty value.
void Analytics::ReportDebug(const std::string& name, Models::JsonValue value) {
    GetEngine().Get<MetricsJournal>().Report("DEBUG", {{name, std::move(value)}});
}

void Analytics::Diagnostic(const std::string& name, const AnalyticsParams& parameters) {
    // Without parameters the plain overload is used, so the value stays empty rather than an empty
    // set of parameters.
    parameters.empty() ? DebugEvent(name) : DebugEvent(name, parameters);
    ForceSend();
}

void Analytics::EventNow(const std::string& name, const AnalyticsParams& parameters) {
    // Services receive the overload without parameters when there are none, which they may treat
    // differently from an empty list.
    parameters.empty() ? Event(name) : Event(name, parameters);
    ForceSend();
}

}  // namespace Quorvane
