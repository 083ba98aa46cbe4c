/*
 * Passes reports to the sink if one has been provided. Find is used because Require would start
 * the game up or throw when there is none.
 */
#include "core/analytics/AnalyticsSink.h"

#include "core/CoreServices.h"

namespace Quorvane {

void SendDiagnostic(const std::string& name, const AnalyticsParams& parameters) {
    if (auto* sink = CoreServices::Find<IAnalyticsSink>()) sink->Diagnostic(name, parameters);
}

void SendEventNow(const std::string& name, const AnalyticsParams& parameters) {
    if (auto* sink = CoreServices::Find<IAnalyticsSink>()) sink->EventNow(name, parameters);
}

}  // namespace Quorvane
