#pragma once

#include <atomic>
#include <cstdint>

#include "base/DateTime.h"

/// Where time comes from. Everything that needs it is given a clock, so that tests can run faster than life.
class IClock {
public:
    virtual ~IClock() = default;
    virtual DateTime UtcNow() const = 0;
    /// Counts up steadily from an arbitrary start, whatever happens to the calendar.
    virtual int64_t Milliseconds() const = 0;
};

class SystemClock final : public IClock {
public:
    DateTime UtcNow() const override;
    int64_t Milliseconds() const override;
};

/// Moves only when told to. May be read from other threads meanwhile.
class ManualClock final : public IClock {
public:
    explicit ManualClock(DateTime start = DateTime::FromParts(2026, 1, 5, 12)) : _start(start.ticks) {}

    DateTime UtcNow() const override { return {_start + _elapsed}; }
    int64_t Milliseconds() const override { return _elapsed / TimeSpan::TicksPerMillisecond; }

    void Advance(TimeSpan span) { _elapsed += span.ticks; }
    /// Moves the calendar alone, as if the player had been away.
    void Skip(TimeSpan span) { _start += span.ticks; }

private:
    std::atomic<int64_t> _start;
    std::atomic<int64_t> _elapsed = 1000 * TimeSpan::TicksPerSecond;  // Not 0, which reads as "never" in time stamps.
};
