/*
 * Gathers frame rate and ping figures for one battle as running values, so no list of samples is
 * kept. Init names the battle and leaves sampling off until StartWatch turns it on. OnFrame then
 * adds one frame time and one ping per frame, and SendStatistics reports the figures so far
 * without clearing them.
 */
#include "battle/statistics/BattlePerfomance.h"

#include <algorithm>

#include "battle/BattleServices.h"
#include "battle/P2PNet.h"
#include "battle/statistics/BattleAnalytics.h"
#include "core/CoreServices.h"
#include "services/ExternalServices.h"

namespace Quorvane {

void BattlePerfomanceStatistics::UpdateFPS(float deltaTime) {
    if (deltaTime <= 0) return;
    lastFrameFPS = 1 / deltaTime;
    ++totalFrames;
    // The array has 62 buckets, so the last index is 61: a rate of 59.7 is counted in bucket 60,
    // and 144 in bucket 61.
    const auto lastBucket = static_cast<float>(histogramAccumulator.size() - 1);
    ++histogramAccumulator[static_cast<size_t>(std::min(std::nearbyint(lastFrameFPS), lastBucket))];
    // Moves the mean by the new sample's share: after rates of 60 and 30 it is 60 + (30 - 60) / 2
    // = 45.
    avgFPS += (lastFrameFPS - avgFPS) / static_cast<float>(totalFrames);
    minFPS = std::min(minFPS, lastFrameFPS);
    maxFPS = std::max(maxFPS, lastFrameFPS);
}

void BattlePerfomanceStatistics::UpdatePing(int ping) {
    lastRoomPing = ping;
    ++totalPings;
    avgRoomPing += (static_cast<float>(ping) - avgRoomPing) / static_cast<float>(totalPings);
    minRoomPing = std::min(minRoomPing, ping);
    maxRoomPing = std::max(maxRoomPing, ping);
}

int BattlePerfomanceStatistics::ModeFps() const {
    return static_cast<int>(std::ranges::max_element(histogramAccumulator) - histogramAccumulator.begin());
}

std::string BattlePerfomanceStatistics::ToString() const {
    return fmt::format(
        "Battle Statistics: FPS: min = {}, max = {}, average = {}, moda = {}\n"
        "Room ping: min = {}, max = {}, avg = {}\nRoom name = {}",
        minFPS, maxFPS, avgFPS, ModeFps(), minRoomPing, maxRoomPing, avgRoomPing, roomName);
}

void BattlePerfomance::Init(std::string battleId) {
    _inited = true;
    _roomName = std::move(battleId);
    // Must follow the assignment of the name, which ResetWatch copies into the new figures.
    ResetWatch();
    StopWatch();
}

void BattlePerfomance::StartWatch() {
    if (!_current) ResetWatch();
    _isWatching = _inited;
    if (!_inited) Log::Error("{} is not inited! Call Init before use", GetNode().Name());
}

void BattlePerfomance::ResetWatch() {
    _current = BattlePerfomanceStatistics{.roomName = _roomName};
}

void BattlePerfomance::SendStatistics() const {
    if (CoreServices::Find<Analytics>() && _current) AnalyticsData::BattlePerfomance(*_current);
}

void BattlePerfomance::OnFrame() {
    if (!_isWatching) return;
    // StartWatch fills the figures before it sets the flag, and nothing here empties them again.
    _current->UpdateFPS(DeltaTime());
    _current->UpdatePing(BattleServices::Net().GetPing());
}

}  // namespace Quorvane
