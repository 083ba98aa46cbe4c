#pragma once

#include "core/analytics/IAnalytics.h"
#include "core/components/BaseObj.h"

namespace Quorvane {

/// A service for which every form of event comes down to a name and its parameters.
class AnalyticsService : public BaseObj, public IAnalytics {
public:
    using IAnalytics::Event;
    void Event(const std::string& eventName) override;
    void Event(const std::string& eventName, const std::string& param) override;
    void Event(const std::string& eventName, const std::string& pName, const std::string& pValue) override;
    /// An odd last value is ignored; a name given twice throws.
    void Event(const std::string& eventName, std::span<const std::string> values) override;
};

/// The engine's own custom events.
class EngineAnalyticsService final : public AnalyticsService {
public:
    using AnalyticsService::Event;
    void Event(const std::string& eventName, const AnalyticsParams& parameters) override;
};

/// Install attribution, which knows only texts.
class AttributionAnalyticsService final : public AnalyticsService {
public:
    IAnalytics& Init() override;

    using AnalyticsService::Event;
    void Event(const std::string& eventName) override;
    void Event(const std::string& eventName, const std::string& param) override;
    void Event(const std::string&, std::span<const std::string>) override {}
    void Event(const std::string& eventName, const AnalyticsParams& parameters) override;
};

/// Product analytics, with a buffer and a profile of the player.
class MetricsAnalyticsService final : public AnalyticsService {
public:
    using AnalyticsService::Event;
    /// These two also log what they report.
    void Event(const std::string& eventName) override;
    void Event(const std::string& eventName, const std::string& param) override;
    void Event(const std::string& eventName, const AnalyticsParams& parameters) override;
    void ForceSend() override;

    /// Reports the logged-in player's name, level, balances and dates.
    void UpdatePlayerProfile();
    void UpdatePlayerProfile(AnalyticsParam update);

private:
    void ReportProfile();

    AnalyticsParams _userProfile;  // Every update so far; of two with one name the later holds.
};

}  // namespace Quorvane
