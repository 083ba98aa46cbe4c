#pragma once

#include "model/ModelFwd.h"
#include "model/TransactionResult.h"
#include "model/state/CounterValues.h"

#include <optional>

namespace Moravel::Models {

/// A small number in the player document that refills or resets by the clock. The rule is static data; reading
/// brings the stored value up to date without writing it.
struct Counter {
    std::string Type;
    JSON_MEMBERS(Type)
    JSON_FAMILY(Counter);

    virtual ~Counter() = default;
    virtual int GetValue(const PlayerData& player) const = 0;
    /// Fails, and writes nothing, when the value would fall below zero.
    virtual TransactionResult Change(PlayerData& player, int increment) const = 0;
};

/// Stands for an unknown kind: using it throws.
struct DefaultCounter : Counter {
    int GetValue(const PlayerData& player) const override;
    TransactionResult Change(PlayerData& player, int increment) const override;
};

/// A plain integer, which must exist before it can change. `Maximum` is for the callers: it is not applied here.
struct MaxCounter : Counter {
    std::string Path;
    int Maximum = 0;
    JSON_DERIVED(Counter, Path, Maximum)

    MaxCounter() { Type = "max"; }
    int GetValue(const PlayerData& player) const override;
    TransactionResult Change(PlayerData& player, int increment) const override;
};

/// A value that belongs to one period. Periods are counted from the Unix epoch, so a day's ends at midnight UTC.
struct PeriodCounter : Counter {
    using Stored = std::optional<PeriodCounterValue>;

    std::string Path;
    std::int64_t Period = 0;  // Seconds.
    int Default = 0;
    int Maximum = 0;
    JSON_DERIVED(Counter, Path, Period, Default, Maximum)

    TransactionResult Change(PlayerData& player, int increment) const override;
    /// The stored value as it stands in the current period.
    virtual PeriodCounterValue UpdateValue(const PlayerData& player, const Stored& stored) const;
    /// When the next period starts, in UTC.
    DateTime GetNextTime(const PlayerData& player) const;
    void OnRead() const;
};

/// Starts each period at `Default`.
struct ResetCounter : PeriodCounter {
    ResetCounter() { Type = "reset"; }
    int GetValue(const PlayerData& player) const override;
};

/// Falls back to `Default` only when more than `Duration` periods have begun since the last change.
struct AutoresetCounter : PeriodCounter {
    int Duration = 0;
    JSON_DERIVED(PeriodCounter, Duration)

    AutoresetCounter() { Type = "autoreset"; }
    int GetValue(const PlayerData& player) const override;
    PeriodCounterValue UpdateValue(const PlayerData& player, const Stored& stored) const override;
};

/// Gains `Increment` every `Period` seconds. A change after a gain restarts the period.
struct TimerCounter : Counter {
    using Stored = std::optional<TimeCounterValue>;

    std::string Path;
    int Period = 0;
    int Increment = 1;
    int Default = 0;
    int Maximum = 0;
    JSON_DERIVED(Counter, Path, Period, Increment, Default, Maximum)

    TimerCounter() { Type = "timer"; }
    int GetValue(const PlayerData& player) const override;
    TransactionResult Change(PlayerData& player, int increment) const override;
    /// The stored value as it stands now. A stored time in the future lowers it.
    virtual TimeCounterValue UpdateValue(const PlayerData& player, const Stored& stored) const;
    void OnRead() const;

protected:
    double PeriodsSince(const PlayerData& player, DateTime time) const;
};

/// A timer that keeps the phase of its periods.
struct TimePeriodCounter : TimerCounter {
    TimePeriodCounter() { Type = "timePeriod"; }
    TimeCounterValue UpdateValue(const PlayerData& player, const Stored& stored) const override;
    /// When the next increment comes.
    DateTime GetNextTime(const PlayerData& player, const Stored& stored) const;
};

}  // namespace Moravel::Models
