/*
 * Converts spans and moments between ticks, calendar fields and text. Both parsers run a Scanner
 * over the text from left to right; it remembers the first mismatch instead of stopping, so they
 * can read on and ask once at the end whether all of it matched. Calendar fields come from the
 * standard library's day count, shifted by the ticks between year 1 and 1970.
 */
#include "base/DateTime.h"

#include <fmt/format.h>

#include <chrono>
#include <cmath>
#include <ctime>
#include <stdexcept>

namespace {

// As ticks this is about 3.2e18, roughly a third of what int64_t holds, so a span of this size
// plus a date in year 9999 still fits.
constexpr int MaxDays = 3'660'000;
constexpr int FractionDigits = 7;

/// Walks over a date or a span. Any mismatch makes the whole text invalid.
class Scanner {
public:
    explicit Scanner(std::string_view text) : _rest(text) {}

    bool Skip(char expected) {
        if (!_rest.starts_with(expected)) return false;
        _rest.remove_prefix(1);
        return true;
    }

    // Needs at least one digit, and stops as soon as the value passes max, so a long run of digits
    // cannot overflow. Gives 0 once anything has failed, which keeps the sums of the callers
    // small.
    int Number(int max) {
        _valid &= AtDigit();
        int value = 0;
        while (AtDigit() && value <= max) value = value * 10 + TakeDigit();
        _valid &= value <= max;
        return _valid ? value : 0;
    }

    int NumberAfter(char separator, int max) {
        _valid &= Skip(separator);
        return Number(max);
    }

    /// Reads `:mm[:ss[.fffffff]]`.
    TimeSpan TimeAfter(int hours) {
        // The first number of a span may be as large as MaxDays, because it is read before it is
        // known to be days or hours.
        _valid &= hours < 24;
        int64_t ticks = hours * TimeSpan::TicksPerHour + NumberAfter(':', 59) * TimeSpan::TicksPerMinute;
        if (Skip(':')) ticks += Number(59) * TimeSpan::TicksPerSecond;
        if (Skip('.')) {
            // ".25" adds 2 * 1,000,000 and 5 * 100,000 ticks. After seven digits the unit is 0, so
            // further digits are consumed but add nothing.
            for (int64_t unit = TimeSpan::TicksPerSecond / 10; AtDigit(); unit /= 10) ticks += TakeDigit() * unit;
        }
        return {ticks};
    }

    bool AtEnd() const { return _rest.empty(); }
    bool Matched() const { return _valid && AtEnd(); }

private:
    bool AtDigit() const { return !_rest.empty() && _rest[0] >= '0' && _rest[0] <= '9'; }

    int TakeDigit() {
        const int digit = _rest[0] - '0';
        _rest.remove_prefix(1);
        return digit;
    }

    std::string_view _rest;
    bool _valid = true;
};

std::chrono::year_month_day CalendarDay(int year, int month, int day) {
    return std::chrono::year(year) / month / day;
}

std::chrono::year_month_day CalendarDay(DateTime moment) {
    // Going to midnight first makes the division exact. Noon on 1969-12-31 would otherwise be half
    // a day before the epoch, round towards 0 and come out as 1970-01-01.
    const auto days = (moment.Date().ticks - DateTime::UnixEpochTicks) / TimeSpan::TicksPerDay;
    return std::chrono::sys_days(std::chrono::days(days));
}

}  // namespace

TimeSpan TimeSpan::FromMilliseconds(double milliseconds) {
    const double ticks = milliseconds * TicksPerMillisecond;
    // Written as a negated "less than" so that NaN, which fails every comparison, throws too.
    if (!(std::abs(ticks) < static_cast<double>(MaxDays) * TicksPerDay)) throw std::out_of_range("Time span too long");
    return {std::llround(ticks)};
}

std::optional<TimeSpan> TimeSpan::TryParse(std::string_view text) {
    Scanner scanner(text);
    const bool negative = scanner.Skip('-');
    const int first = scanner.Number(MaxDays);
    // Taken as days until a ':' shows otherwise: "3" is three days, "3.04:30" three days and 4.5
    // hours, "04:30" just 4.5 hours.
    TimeSpan span{first * TicksPerDay};
    if (scanner.Skip('.')) {
        span += scanner.TimeAfter(scanner.Number(23));
    } else if (!scanner.AtEnd()) {
        span = scanner.TimeAfter(first);
    }
    if (!scanner.Matched()) return std::nullopt;
    return negative ? -span : span;
}

std::string TimeSpan::ToString() const {
    // Formats the magnitude, since each field of a negative span would bring its own minus sign.
    if (ticks < 0) return "-" + (-*this).ToString();
    std::string text = Days() > 0 ? fmt::format("{}.", Days()) : "";
    text += fmt::format("{:02}:{:02}:{:02}", Hours(), Minutes(), Seconds());
    if (const auto fraction = ticks % TicksPerSecond) text += fmt::format(".{:0{}}", fraction, FractionDigits);
    return text;
}

DateTime DateTime::FromParts(int year, int month, int day, int hour, int minute, int second) {
    // The parts are not checked here; TryParse does that before it calls. The 64-bit day count
    // also keeps the sum below from overflowing an int.
    const int64_t days = std::chrono::sys_days(CalendarDay(year, month, day)).time_since_epoch().count();
    return {UnixEpochTicks + (((days * 24 + hour) * 60 + minute) * 60 + second) * TimeSpan::TicksPerSecond};
}

std::optional<DateTime> DateTime::TryParse(std::string_view text) {
    Scanner scanner(text);
    const int year = scanner.Number(9999);
    const int month = scanner.NumberAfter('-', 12);
    const int day = scanner.NumberAfter('-', 31);
    // Has to come before FromParts. A number that failed to parse is 0 and is caught here as well,
    // as is a day that its month lacks, such as 02-30.
    if (year == 0 || !CalendarDay(year, month, day).ok()) return std::nullopt;

    DateTime moment = FromParts(year, month, day);
    if (scanner.Skip('T') || scanner.Skip(' ')) moment = moment + scanner.TimeAfter(scanner.Number(23));
    if (scanner.Skip('+')) {
        // A zone ahead of UTC is subtracted: "2026-03-01T01:00+02:00" is 23:00 UTC on the day
        // before.
        moment = moment - scanner.TimeAfter(scanner.Number(14));
    } else if (scanner.Skip('-')) {
        moment = moment + scanner.TimeAfter(scanner.Number(14));
    } else {
        scanner.Skip('Z');
    }
    if (!scanner.Matched()) return std::nullopt;
    // A zone can push the first day of year 1 below tick 0. Negative ticks would give TimeOfDay a
    // negative remainder, so the moment is held at 0.
    return std::max(moment, DateTime{});
}

int DateTime::Year() const {
    return static_cast<int>(CalendarDay(*this).year());
}

int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDay(*this).month()));
}

int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDay(*this).day()));
}

DateTime DateTime::ToLocal() const {
    const std::time_t seconds = UnixSeconds();
    std::tm local{};
    localtime_r(&seconds, &local);
    // The offset in seconds east of UTC, daylight saving included. The result holds wall clock
    // fields and is no longer a UTC moment, so its UnixSeconds is off by that offset.
    return AddSeconds(static_cast<double>(local.tm_gmtoff));
}

std::string DateTime::ToString() const {
    std::string time = TimeOfDay().ToString();
    // Cuts "12:00:00.5000000" to "12:00:00.5". Without the test for a point, "12:00:00" would lose
    // its seconds.
    if (time.find('.') != std::string::npos) time.erase(time.find_last_not_of('0') + 1);
    return fmt::format("{:04}-{:02}-{:02}T{}Z", Year(), Month(), Day(), time);
}
