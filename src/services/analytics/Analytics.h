#pragma once

#include "core/analytics/AnalyticsSink.h"
#include "core/components/BaseObj.h"

namespace Quorvane {

/// Hands each event to every registered service. Product events are named and filled by `AnalyticsData`.
class Analytics final : public BaseObj, public IAnalytics, public IAnalyticsSink {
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

    void Diagnostic(const std::string& name, const AnalyticsParams& parameters) override;
    void EventNow(const std::string& name, const AnalyticsParams& parameters) override;

private:
    void ReportDebug(const std::string& name, Models::JsonValue value);

    std::vector<IAnalytics*> _services;
};

}  // namespace Quorvane
