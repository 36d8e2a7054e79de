#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/TimeSpan.h"

namespace engine {

enum class Weekday { SUNDAY, MONDAY, TUESDAY, WEDNESDAY, THURSDAY, FRIDAY, SATURDAY };

// A date and time of day without a time zone, in ticks of 100 ns since the start of year 1, which is
// also the default value. It never leaves the years 1 to 9999: what comes from outside is checked,
// and arithmetic stops at the two ends.
class DateTime {
public:
    static DateTime Min() { return {}; }
    static DateTime Max();
    static DateTime UnixEpoch();

    // Each of these gives nothing for a value that is no date.
    static std::optional<DateTime> FromTicks(std::int64_t ticks);
    static std::optional<DateTime> FromCalendar(int year, int month, int day, int hour = 0, int minute = 0,
                                                int second = 0);
    // Reads a saved time stamp: the ticks in decimal.
    static std::optional<DateTime> ParseTicks(std::string_view text);
    // Reads "2027-01-04", "2027-01-04T10:00" or "2027-01-04 10:00:30".
    static std::optional<DateTime> Parse(std::string_view text);

    std::int64_t Ticks() const { return ticks; }
    // The forms that ParseTicks and Parse read back.
    std::string TicksText() const { return std::to_string(ticks); }
    std::string ToString() const;

    int Year() const;
    int Month() const;
    int Day() const;
    Weekday DayOfWeek() const;
    // The midnight that began this day, and the time since.
    DateTime Date() const { return *this - TimeOfDay(); }
    TimeSpan TimeOfDay() const { return TimeSpan::FromTicks(ticks % TimeSpan::TICKS_PER_DAY); }

    DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
    DateTime AddMinutes(double minutes) const { return *this + TimeSpan::FromMinutes(minutes); }
    DateTime AddHours(double hours) const { return *this + TimeSpan::FromHours(hours); }
    DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }

    DateTime operator+(TimeSpan span) const;
    DateTime operator-(TimeSpan span) const { return *this + -span; }
    TimeSpan operator-(DateTime other) const { return TimeSpan::FromTicks(ticks - other.ticks); }
    auto operator<=>(const DateTime&) const = default; // NOLINT(modernize-use-nullptr): a false alarm

private:
    std::int64_t ticks = 0;
};

} // namespace engine
