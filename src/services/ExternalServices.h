#pragma once

#include "core/CoreServices.h"

namespace Quorvane {

class Analytics;
class IAds;
class MetricsAnalyticsService;

/// The services that report on the game and reach the player outside it: analytics and ads.
struct ExternalServices {
    static Quorvane::Analytics& Analytics() { return CoreServices::Require<Quorvane::Analytics>(); }
    static Quorvane::MetricsAnalyticsService& MetricsAnalyticsService() {
        return CoreServices::Require<Quorvane::MetricsAnalyticsService>();
    }
    static IAds& Ads() { return CoreServices::Require<IAds>(); }
};

}  // namespace Quorvane
