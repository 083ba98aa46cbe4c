#pragma once

#include "core/analytics/IAnalytics.h"

namespace Quorvane {

/// What the layers below the analytics report through. The analytics are it, handed in by the wiring; until then
/// nothing is sent.
class IAnalyticsSink {
public:
    virtual ~IAnalyticsSink() = default;
    /// A diagnostic for the metrics service alone, sent at once.
    virtual void Diagnostic(const std::string& name, const AnalyticsParams& parameters) = 0;
    /// A plain event for every service, sent at once.
    virtual void EventNow(const std::string& name, const AnalyticsParams& parameters) = 0;
};

/// A `DebugEvent` that is sent at once; nothing while there are no analytics yet.
void SendDiagnostic(const std::string& name, const AnalyticsParams& parameters = {});

/// The same for a plain event, which every service gets.
void SendEventNow(const std::string& name, const AnalyticsParams& parameters = {});

}  // namespace Quorvane
