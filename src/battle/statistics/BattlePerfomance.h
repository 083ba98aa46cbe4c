#pragma once

#include <array>
#include <optional>
#include <string>

#include "core/components/BaseObj.h"

namespace Quorvane {

/// The frame rates and the pings, in milliseconds, of one battle.
struct BattlePerfomanceStatistics {
    std::string roomName;

    float minFPS = 1000;
    float maxFPS = 0;
    float avgFPS = 0;
    float lastFrameFPS = 0;
    int totalFrames = 0;
    /// Frames by whole rate; the last also counts every higher one.
    std::array<int, 62> histogramAccumulator{};

    int minRoomPing = 1000;
    int maxRoomPing = 0;
    float avgRoomPing = 0;
    int lastRoomPing = 0;
    int totalPings = 0;

    /// A frame that took no time is not counted.
    void UpdateFPS(float deltaTime);
    void UpdatePing(int ping);
    /// The most frequent rate; the lowest of equals.
    int ModeFps() const;
    std::string ToString() const;
};

/// Samples every frame of a battle for the analytics.
class BattlePerfomance final : public BaseObj {
public:
    /// Empty before the first battle.
    const std::optional<BattlePerfomanceStatistics>& Current() const { return _current; }

    void Init(std::string battleId);
    void StartWatch();
    void StopWatch() { _isWatching = false; }
    bool IsWatching() const { return _isWatching; }
    void ResetWatch();
    void SendStatistics() const;

private:
    void OnFrame() override;

    std::optional<BattlePerfomanceStatistics> _current;
    std::string _roomName;
    bool _inited = false;
    bool _isWatching = false;
};

}  // namespace Quorvane
