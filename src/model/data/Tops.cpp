/*
 * Scores a leaderboard period as the growth of a running total since a snapshot in the player
 * document. Reading the score can therefore write: GetValue renews a missing or expired snapshot.
 */
#include "model/data/Tops.h"

#include "model/PlayerData.h"
#include "model/rules/TimeUtils.h"

namespace Moravel::Models {

bool TopData::Check(const PlayerData& player) const {
    const auto snapshot = player.Read<std::optional<CachedValue>>(Path);
    return snapshot && snapshot->EndTime >= player.Now();
}

int TopData::GetValue(PlayerData& player) const {
    const int total = player.Read<int>(Cache);
    // A total of 150 against a snapshot of 120 scores 30.
    if (Check(player)) return total - player.Read<CachedValue>(Path).Value;
    player.Update(Path, CachedValue{NextEnd(FirstEnd, Period, player.Now()), total});
    return 0;
}

void TopData::Clear(PlayerData& player) const {
    // Skips the update when there is nothing to clear.
    if (!player.Find(Path).IsNull()) player.Update(Path, JsonValue());
}

void TopData::OnRead() const {
    // NextEnd repeats by this interval.
    if (Period <= 0) throw JsonError("a leaderboard's period must be above 0");
}

DateTime TopData::NextEnd(DateTime firstEnd, int period, DateTime now) {
    return TimeUtils::NextRepeat(firstEnd, TimeSpan::FromMinutes(period), now);
}

}  // namespace Moravel::Models
