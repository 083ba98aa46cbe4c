/*
 * Reads two standard clocks: the calendar one, shifted from the Unix epoch to ticks since year 1,
 * and the steady one, which calendar corrections leave alone.
 */
#include "base/Clock.h"

#include <chrono>

DateTime SystemClock::UtcNow() const {
    using Ticks = std::chrono::duration<int64_t, std::ratio<1, TimeSpan::TicksPerSecond>>;
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return {DateTime::UnixEpochTicks + std::chrono::duration_cast<Ticks>(sinceEpoch).count()};
}

int64_t SystemClock::Milliseconds() const {
    const auto sinceBoot = std::chrono::steady_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::milliseconds>(sinceBoot).count();
}
