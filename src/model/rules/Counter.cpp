/*
 * Keeps counters in the player document that renew themselves by the clock. Nothing runs in the
 * background: UpdateValue works out from the stored record what the counter is worth now, GetValue
 * returns that without storing it, and Change stores it together with the increment. MaxCounter is
 * a bare number without a clock. DefaultCounter throws on use.
 */
#include "model/rules/Counter.h"

#include "battle_rules/contracts/Saturate.h"
#include "model/PlayerData.h"
#include "model/rules/TimeUtils.h"

namespace Moravel::Models {
namespace {

using ::Contracts::Saturate;
using ::Contracts::SaturatingAdd;

/// The change that period and timer counters share: update, add, refuse below zero, cap.
template <class Kind>
TransactionResult ChangeStored(const Kind& counter, PlayerData& player, int increment) {
    using Stored = typename Kind::Stored;
    // The renewal comes first, so the increment applies to today's value and not to a stale one.
    // With a Maximum of 5, 4 + 3 stores 5, while 2 - 3 is refused instead of being cut to 0.
    return player.Transaction<Stored>(counter.Path, [&](const Stored& stored) -> Stored {
        auto updated = counter.UpdateValue(player, stored);
        const int sum = SaturatingAdd(updated.Value, increment);
        if (sum < 0) return std::nullopt;
        updated.Value = std::min(sum, counter.Maximum);
        return updated;
    });
}

// A period below 0 would move a timer's phase backwards by more at every change, until its time overflows. A period
// of 0 is taken: the win-bonus reminder reads it as "no reminder".
void RequirePeriod(std::int64_t period) {
    if (period < 0) throw JsonError("a counter's period must not be below 0");
}

[[noreturn]] void ThrowUnknownKind(const std::string& type) {
    throw std::logic_error(fmt::format("Unknown counter type \"{}\"", type));
}

}  // namespace

int DefaultCounter::GetValue(const PlayerData&) const {
    ThrowUnknownKind(Type);
}

TransactionResult DefaultCounter::Change(PlayerData&, int) const {
    ThrowUnknownKind(Type);
}

int MaxCounter::GetValue(const PlayerData& player) const {
    return player.Read<int>(Path);
}

// Unlike the counters with a clock, this one has no default to start from: a change to a missing
// number is refused.
TransactionResult MaxCounter::Change(PlayerData& player, int increment) const {
    return player.Transaction<std::optional<int>>(Path, [&](std::optional<int> stored) -> std::optional<int> {
        if (!stored || SaturatingAdd(*stored, increment) < 0) return std::nullopt;
        return SaturatingAdd(*stored, increment);
    });
}

void PeriodCounter::OnRead() const {
    RequirePeriod(Period);
}

TransactionResult PeriodCounter::Change(PlayerData& player, int increment) const {
    return ChangeStored(*this, player, increment);
}

// A counter that the static data leaves out, or gives a period of 0, counts in periods of one second here and below.
PeriodCounterValue PeriodCounter::UpdateValue(const PlayerData& player, const Stored& stored) const {
    // Periods are numbered from the Unix epoch: with a Period of 86400, second 200000 lies in
    // period 2. A record from period 1 gives way to Default, and one from period 2 is kept. A
    // record ahead of the clock is kept too, so setting the clock back does not renew it.
    const std::int64_t current = TimeUtils::ToUnixTimeSeconds(player) / std::max<std::int64_t>(Period, 1);
    return stored && stored->Period >= current ? *stored : PeriodCounterValue{current, Default};
}

// At second 10000 with a Period of 3600, 2800 seconds have elapsed and the next period starts in
// 800. A Period of 0 gives the present time.
DateTime PeriodCounter::GetNextTime(const PlayerData& player) const {
    const std::int64_t elapsed = TimeUtils::ToUnixTimeSeconds(player) % std::max<std::int64_t>(Period, 1);
    return player.Now().AddSeconds(static_cast<double>(Period - elapsed));
}

int ResetCounter::GetValue(const PlayerData& player) const {
    // Capped on reading as well, since a Default or a stored value may lie above Maximum.
    return std::min(Maximum, UpdateValue(player, player.Read<Stored>(Path)).Value);
}

int AutoresetCounter::GetValue(const PlayerData& player) const {
    return UpdateValue(player, player.Read<Stored>(Path)).Value;
}

// Carries the value over while the record is at most Duration periods old. With a Duration of 1 in
// period 10, a record from period 9 keeps its value and one from 8 falls back to Default. The new
// period number is stored at each change, so each change extends the span.
PeriodCounterValue AutoresetCounter::UpdateValue(const PlayerData& player, const Stored& stored) const {
    PeriodCounterValue updated = PeriodCounter::UpdateValue(player, stored);
    if (stored && stored->Period >= updated.Period - Duration) updated.Value = stored->Value;
    return updated;
}

void TimerCounter::OnRead() const {
    RequirePeriod(Period);
}

int TimerCounter::GetValue(const PlayerData& player) const {
    return UpdateValue(player, player.Read<Stored>(Path)).Value;
}

TransactionResult TimerCounter::Change(PlayerData& player, int increment) const {
    return ChangeStored(*this, player, increment);
}

// Whole periods only; the result is negative when the time lies ahead of the clock.
double TimerCounter::PeriodsSince(const PlayerData& player, DateTime time) const {
    return std::floor((player.Now() - time).TotalSeconds() / std::max(Period, 1));
}

// With a Period of 60 and an Increment of 1, a value of 2 stored 150 seconds ago becomes 4. The
// time then moves to now, so the odd 30 seconds are lost. The product is a double, so a long
// absence ends at Maximum instead of overflowing.
TimeCounterValue TimerCounter::UpdateValue(const PlayerData& player, const Stored& stored) const {
    if (!stored) return {player.Now(), Default};
    const double periods = PeriodsSince(player, stored->Time);
    return {periods >= 1 ? player.Now() : stored->Time,
            std::min(Saturate(stored->Value + Increment * periods), Maximum)};
}

// Moves the time by whole periods instead, so the rhythm survives: after 150 seconds with a Period
// of 60 it advances by 120, and the 30 left count towards the next step. The lower bound of 0
// keeps a time ahead of the clock where it is.
TimeCounterValue TimePeriodCounter::UpdateValue(const PlayerData& player, const Stored& stored) const {
    TimeCounterValue updated = TimerCounter::UpdateValue(player, stored);
    if (stored) updated.Time = stored->Time.AddSeconds(std::max(PeriodsSince(player, stored->Time), 0.0) * Period);
    return updated;
}

// In that example the next step is due 180 seconds after the stored time, 30 from now.
DateTime TimePeriodCounter::GetNextTime(const PlayerData& player, const Stored& stored) const {
    return stored ? UpdateValue(player, stored).Time.AddSeconds(Period) : player.Now();
}

}  // namespace Moravel::Models
