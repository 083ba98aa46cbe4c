#pragma once

#include <vector>

#include "base/DateTime.h"
#include "core/settings/SettingVar.h"
#include "model/json/JsonMembers.h"

namespace Quorvane {

/// The shots and hits of one battle.
struct BattleAccuracy {
    DateTime date;
    int shoots = 0;
    int hits = 0;
    JSON_MEMBERS(date, shoots, hits)

    /// Percent, to two decimals; 0 without shots.
    double GetValue() const;
};

struct BattlesAccuracyStatistics {
    std::vector<BattleAccuracy> statistics;
    JSON_MEMBERS(statistics)

    double GetAccuracy() const;
    /// Drops the oldest battle when there are `maxAmount` already.
    void AddAccuracy(BattleAccuracy accuracy, int maxAmount);
};

/// Counts the local player's shots and hits, and keeps those of the last battles on this device.
class PlayerAccuracy {
public:
    static constexpr int BATTLES_AMOUNT_FOR_ACCURACY = 50;
    static constexpr char ACCURACY_DATA[] = "player_accuracy";

    /// A history that cannot be read counts as none.
    PlayerAccuracy();

    /// Percent, over the stored battles.
    double Accuracy() const { return _battlesAccuracyStatistics.GetAccuracy(); }
    void AddShoot() { ++_battleAccuracy.shoots; }
    void AddHit() { ++_battleAccuracy.hits; }
    /// A battle without a shot is not stored.
    void OnBattleFinished();

private:
    void Save();

    BattleAccuracy _battleAccuracy;
    SettingVar _playerAccuracyData;
    BattlesAccuracyStatistics _battlesAccuracyStatistics;
};

}  // namespace Quorvane
