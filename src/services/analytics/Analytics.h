#pragma once

#include "core/components/BaseObj.h"
#include "services/analytics/IAnalytics.h"

namespace Quorvane {

/// Hands each event to every registered service. Product events are named and filled by `AnalyticsData`.
class Analytics final : public BaseObj, public IAnalytics {
public:
    /// The service must live as long as this does. Adding it again changes nothing.
    void Add(IAnalytics& analytics);

    using IAnalytics::Event;
    void Event(const std::string& eventName) override;
    void Event(const std::string& eventName, const std::string& param) override;
    void Event(const std::string& eventName, const std::string& pName, const std::string& pValue) override;
    void Event(const std::string& eventName, std::span<const std::string> values) override;
    void Event(const std::string& eventName, const AnalyticsParams& parameters) override;
    void ForceSend() override;

    void SendStarsRating(int stars);
    void SendStarsClicked5();

    /// Diagnostics go to the metrics service alone, wrapped in an event named "DEBUG".
    void DebugEvent(const std::string& name);
    void DebugEvent(const std::string& name, const std::string& param);
    void DebugEvent(const std::string& name, const std::string& pName, const std::string& pValue);
    void DebugEvent(const std::string& name, const AnalyticsParams& parameters);
    void DebugEvent(const std::string& name, std::initializer_list<AnalyticsParam> parameters) {
        DebugEvent(name, AnalyticsParams(parameters));
    }

private:
    void ReportDebug(const std::string& name, Models::JsonValue value);

    std::vector<IAnalytics*> _services;
};

/// A `DebugEvent` that is sent at once; nothing while there are no analytics yet.
void SendDiagnostic(const std::string& name, const AnalyticsParams& parameters = {});

/// The same for a plain event, which every service gets.
void SendEventNow(const std::string& name, const AnalyticsParams& parameters = {});

}  // namespace Quorvane
