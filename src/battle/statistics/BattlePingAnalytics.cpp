/*
 * Collects pings through a coroutine while a battle runs and turns them into one analytics event
 * when it ends. BattleStarted clears what an earlier battle left before it starts the sampling,
 * and BattleFinished reports before Reset discards the samples.
 */
#include "battle/statistics/BattlePingAnalytics.h"

#include <algorithm>
#include <limits>
#include <numeric>

#include "battle/BattleServices.h"
#include "battle/P2PNet.h"
#include "core/boot/Boot.h"
#include "services/analytics/AnalyticsData.h"

namespace Quorvane {
namespace {

/// From `minPing` up to but excluding `maxPing`.
struct PingStatistic {
    const char* paramName;
    int minPing;
    int maxPing;
};

constexpr PingStatistic PingStatistics[] = {
    {"0-50", 0, 50},
    {"50-150", 50, 150},
    {"150-250", 150, 250},
    {"250-500", 250, 500},
    {"500+", 500, std::numeric_limits<int>::max()},
};

}  // namespace

void BattlePingAnalytics::BattleStarted() {
    Reset();
    _pingCoroutine = Boot::StartCoRoutine(Sample());
}

void BattlePingAnalytics::BattleFinished() {
    // Summarize divides by the number of samples, so an empty list must not reach it.
    if (!_battlePings.empty()) SendMetrics();
    Reset();
}

void BattlePingAnalytics::Reset() {
    _battlePings.clear();
    _pingCoroutine.Stop();
}

Routine BattlePingAnalytics::Sample() {
    while (true) {
        // The sample comes before the wait, so a battle shorter than the interval can still have
        // one.
        _battlePings.push_back(BattleServices::Net().GetPing());
        co_await Wait::Seconds(PING_RATE_TIME);
    }
}

AnalyticsParams BattlePingAnalytics::Summarize(const std::vector<int>& pings) {
    const double average = std::accumulate(pings.begin(), pings.end(), 0.0) / static_cast<double>(pings.size());
    Log::Info("average ping={}", average);
    AnalyticsParams parameters{{PARAM_AVERAGE_PING, average}};
    for (const PingStatistic& range : PingStatistics) {
        // The upper bound is excluded so that neighbouring ranges don't count a ping twice: 50
        // falls in "50-150" alone.
        const auto count =
            std::ranges::count_if(pings, [&](int ping) { return range.minPing <= ping && ping < range.maxPing; });
        parameters.push_back({range.paramName, static_cast<int>(count)});
    }
    return parameters;
}

void BattlePingAnalytics::SendMetrics() const {
    AnalyticsData::Event("RoomClient.Ping", Summarize(_battlePings));
}

}  // namespace Quorvane
