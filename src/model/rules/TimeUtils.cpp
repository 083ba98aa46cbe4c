/*
 * Converts times to whole seconds and days since the Unix epoch, and finds the next moment of a
 * repeating schedule. The overloads and ToDay all go through ToUnixTimeSeconds(DateTime), so they
 * round alike.
 */
#include "model/rules/TimeUtils.h"

#include "base/Clock.h"
#include "model/PlayerData.h"

namespace Moravel::Models::TimeUtils {

DateTime StartEpoch() {
    return {DateTime::UnixEpochTicks};
}

std::int64_t ToUnixTimeSeconds(DateTime time) {
    return (time - StartEpoch()).ticks / TimeSpan::TicksPerSecond;
}

std::int64_t ToUnixTimeSeconds(const PlayerData& player) {
    return ToUnixTimeSeconds(player.Now());
}

std::int64_t ToDay(DateTime time) {
    return ToUnixTimeSeconds(time) / Period;
}

int GetUnixTimeStamp(const IClock& clock) {
    return static_cast<int>(ToUnixTimeSeconds(clock.UtcNow()));
}

DateTime NextRepeat(DateTime first, TimeSpan period, DateTime now) {
    if (period.ticks <= 0) throw std::invalid_argument("A period must be above 0");
    if (first >= now) return first;
    // Division rounded up: for a period of 10, 25 ticks after `first` give 34 / 10 = 3 repeats,
    // and exactly 20 give 29 / 10 = 2, which is `now` itself.
    const std::int64_t repeats = ((now - first).ticks + period.ticks - 1) / period.ticks;
    return first + TimeSpan{repeats * period.ticks};
}

}  // namespace Moravel::Models::TimeUtils
