/*
 * Shortens numbers for display, always by whole division, and picks the endings of localization
 * keys.
 */
#include "ui/framework/widgets/UIAssistent.h"

#include "core/localization/Localization.h"

namespace Quorvane {

namespace {

// 90000 seconds give 1 with "time_day", and 7200 give 2 with "time_hour". Anything under a minute
// gives 0 with "time_min".
std::string InLargestUnit(int seconds, const std::string& keyEnding) {
    constexpr int minute = 60, hour = 60 * minute, day = 24 * hour;
    const auto write = [&](int unit, const char* key) { return ToText(seconds / unit) + " " + Loc(key + keyEnding); };
    if (seconds >= day) return write(day, "time_day");
    return seconds >= hour ? write(hour, "time_hour") : write(minute, "time_min");
}

}  // namespace

std::string UIAssistent::GetMultiPrefix(int value) {
    // 21 gives "_single", 23 "_multi", and 20 or 25 "_multi_2".
    const int digit = value % 10;
    if (digit == 1) return "_single";
    return digit == 0 || digit >= 5 ? "_multi_2" : "_multi";
}

std::string UIAssistent::ConvertSecondsToTimeReduction(int value) {
    return InLargestUnit(value, "_reduction");
}

std::string UIAssistent::ConvertSecondsToTime(int value) {
    return InLargestUnit(value, "");
}

std::string UIAssistent::ValueToStringView(int value) {
    // 1999999 becomes "1 M", as the rest is dropped.
    if (value >= 1'000'000) return ToText(value / 1'000'000) + " M";
    return value >= 1000 ? ToText(value / 1000) + " K" : ToText(value);
}

}  // namespace Quorvane
