#pragma once

#include <string>

namespace Quorvane {

/// How the interface writes counts and durations.
namespace UIAssistent {

/// The ending of the key for a count of things, by its last digit: "_single", "_multi" or "_multi_2".
std::string GetMultiPrefix(int value);
/// Seconds in the largest unit that fits, rounded down: "3 h", and "3 hours".
std::string ConvertSecondsToTimeReduction(int value);
std::string ConvertSecondsToTime(int value);
/// "999", "12 K" or "3 M", rounded down.
std::string ValueToStringView(int value);

}  // namespace UIAssistent

}  // namespace Quorvane
