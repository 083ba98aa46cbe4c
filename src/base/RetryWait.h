#pragma once

#include <algorithm>
#include <cmath>

/// How long to wait before asking again a server that has failed `failures` times in a row: 1 s after the first
/// failure, twice as long after each further one, and never more than 30 s, so that a server that is down or
/// refusing is neither flooded nor forgotten.
inline double RetryWait(int failures) {
    constexpr int DoublingsToLongest = 5;
    constexpr double LongestWait = 30;
    return std::min(LongestWait, std::ldexp(1.0, std::clamp(failures - 1, 0, DoublingsToLongest)));
}
