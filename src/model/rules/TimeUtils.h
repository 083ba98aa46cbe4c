#pragma once

#include "base/DateTime.h"
#include "model/ModelFwd.h"

#include <cstdint>

class IClock;

/// Whole seconds and days since 1970-01-01 UTC, cut toward zero.
namespace Moravel::Models::TimeUtils {

/// The seconds of a day.
inline constexpr std::int64_t Period = 86400;

DateTime StartEpoch();
std::int64_t ToUnixTimeSeconds(DateTime time);
std::int64_t ToUnixTimeSeconds(const PlayerData& player);
std::int64_t ToDay(DateTime time);
int GetUnixTimeStamp(const IClock& clock);

/// The earliest of `first`, `first + period` and so on that is not before `now`. Throws unless `period` is above 0.
DateTime NextRepeat(DateTime first, TimeSpan period, DateTime now);

}  // namespace Moravel::Models::TimeUtils
