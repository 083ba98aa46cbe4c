/*
 * Counts shots and hits during a battle and, when it ends, adds them to a stored history of
 * limited length. The history is read from a setting as JSON on construction and written back
 * after each battle that is added.
 */
#include "battle/statistics/PlayerAccuracy.h"

#include <algorithm>
#include <cmath>

#include "core/Game.h"
#include "core/ModelNames.h"
#include "model/json/Json.h"

namespace Quorvane {
namespace {

double Percent(double hits, double shoots) {
    if (shoots == 0) return 0;
    const float percent = static_cast<float>(hits) / static_cast<float>(shoots) * 100;
    // Rounds to hundredths: 1 hit in 3 shots gives 33.3333, then 3333, then 33.33.
    return std::nearbyint(double{percent} * 100) / 100;
}

}  // namespace

double BattleAccuracy::GetValue() const {
    return Percent(hits, shoots);
}

double BattlesAccuracyStatistics::GetAccuracy() const {
    double hits = 0;
    double shoots = 0;
    // Totals are summed before dividing, so battles weigh by their shots: 1 of 1 and 0 of 9 give
    // 10 percent, not 50.
    for (const BattleAccuracy& battle : statistics) {
        hits += battle.hits;
        shoots += battle.shoots;
    }
    return Percent(hits, shoots);
}

void BattlesAccuracyStatistics::AddAccuracy(BattleAccuracy accuracy, int maxAmount) {
    // Sorting by date puts the oldest battle first, where the next line removes it.
    std::ranges::sort(statistics, {}, &BattleAccuracy::date);
    if (!statistics.empty() && std::ssize(statistics) >= maxAmount) statistics.erase(statistics.begin());
    accuracy.date = Host().Clock().UtcNow();
    statistics.push_back(accuracy);
}

PlayerAccuracy::PlayerAccuracy() : _playerAccuracyData(ACCURACY_DATA, "{}") {
    try {
        _battlesAccuracyStatistics = Json::Deserialize<BattlesAccuracyStatistics>(_playerAccuracyData.Str());
    } catch (const std::exception& error) {
        Log::Warning("The accuracy history cannot be read, and starts anew: {}", error.what());
    }
}

void PlayerAccuracy::OnBattleFinished() {
    // Takes the counts and zeroes them in one step, so the next battle starts clean even when this
    // one isn't stored.
    const BattleAccuracy battle = std::exchange(_battleAccuracy, {});
    if (battle.shoots < 1) return;
    _battlesAccuracyStatistics.AddAccuracy(battle, BATTLES_AMOUNT_FOR_ACCURACY);
    Save();
}

void PlayerAccuracy::Save() {
    _playerAccuracyData.SetStr(Json::Serialize(_battlesAccuracyStatistics));
}

}  // namespace Quorvane
