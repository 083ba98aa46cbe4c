#pragma once

#include <vector>

#include "core/analytics/IAnalytics.h"
#include "core/resources/ICoroutine.h"

namespace Quorvane {

/// Samples the ping to the room server during a battle, and reports its average and its spread at the end.
class BattlePingAnalytics {
public:
    /// Seconds between two samples.
    static constexpr double PING_RATE_TIME = 10;
    static constexpr char PARAM_AVERAGE_PING[] = "average_ping";

    void BattleStarted();
    /// Reports nothing for a battle that never started.
    void BattleFinished();
    void Reset();

    /// The event's parameters for these samples, of which there is at least one.
    static AnalyticsParams Summarize(const std::vector<int>& pings);

private:
    Routine Sample();
    void SendMetrics() const;

    std::vector<int> _battlePings;
    OwnedRoutine _pingCoroutine;
};

}  // namespace Quorvane
