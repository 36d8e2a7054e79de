/*
 * Converts between calendar dates, text and a count of ticks since the start of year 1. The
 * factories check their input and end in operator+, the one place that sets a tick count, so its
 * clamp upholds the range for every value. The calendar getters go the other way, from ticks to a
 * day number and from there to a chrono date.
 */
#include "engine/platform/DateTime.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <ctime>

#include <fmt/format.h>

namespace engine {
namespace {

namespace chrono = std::chrono;

constexpr int LAST_YEAR = 9999;
constexpr chrono::sys_days FIRST_DAY = chrono::year(1) / 1 / 1;

constexpr std::int64_t TicksAt(chrono::sys_days day) {
    return (day - FIRST_DAY).count() * TimeSpan::TICKS_PER_DAY;
}

// The last tick of year 9999, found as the start of year 10000 less one.
constexpr std::int64_t LAST_TICK = TicksAt(chrono::year(LAST_YEAR + 1) / 1 / 1) - 1;

chrono::sys_days DayAt(std::int64_t ticks) {
    // Ticks are never negative, so the division rounds down to the day's midnight.
    return FIRST_DAY + chrono::days(ticks / TimeSpan::TICKS_PER_DAY);
}

bool InRange(int value, int first, int last) {
    return value >= first && value <= last;
}

} // namespace

DateTime DateTime::Max() {
    return Min() + TimeSpan::FromTicks(LAST_TICK);
}

DateTime DateTime::UnixEpoch() {
    return Min() + TimeSpan::FromTicks(TicksAt(chrono::sys_days()));
}

std::optional<DateTime> DateTime::FromTicks(std::int64_t ticks) {
    if (ticks < 0 || ticks > LAST_TICK) {
        return std::nullopt;
    }
    return Min() + TimeSpan::FromTicks(ticks);
}

std::optional<DateTime> DateTime::FromCalendar(int year, int month, int day, int hour, int minute,
                                               int second) {
    // Checked apart from date.ok() because chrono's month and day types are too narrow for any
    // int. The range lets February 30 through, and ok() then refuses it.
    const bool plausibleDate = InRange(year, 1, LAST_YEAR) && InRange(month, 1, 12) && InRange(day, 1, 31);
    const bool validTime = InRange(hour, 0, 23) && InRange(minute, 0, 59) && InRange(second, 0, 59);
    const chrono::year_month_day date = chrono::year(year) / month / day;
    if (!plausibleDate || !validTime || !date.ok()) {
        return std::nullopt;
    }
    return FromTicks(TicksAt(date) + hour * TimeSpan::TICKS_PER_HOUR + minute * TimeSpan::TICKS_PER_MINUTE +
                     second * TimeSpan::TICKS_PER_SECOND);
}

std::optional<DateTime> DateTime::ParseTicks(std::string_view text) {
    const char* end = text.data() + text.size();
    std::int64_t ticks = 0;
    const auto [stop, error] = std::from_chars(text.data(), end, ticks);
    // The whole text must be the number: "12x" stops early, an empty or overflowing one sets the
    // error, and "-5" parses but is refused by FromTicks.
    return error == std::errc() && stop == end ? FromTicks(ticks) : std::nullopt;
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    std::string spaced(text);
    std::ranges::replace(spaced, 'T', ' ');
    for (const char* format : {"%Y-%m-%d %H:%M:%S", "%Y-%m-%d %H:%M", "%Y-%m-%d"}) {
        // Fresh for each format, so that fields from a failed attempt can't leak into the next.
        std::tm time{};
        const char* rest = strptime(spaced.c_str(), format, &time);
        // The format must use up the text. "2027-01-04 10:00" fails the first for want of seconds
        // and fits the second; the third alone would leave " 10:00" over.
        if (rest != nullptr && *rest == '\0') {
            // tm counts years from 1900 and months from 0, so 127 and 0 mean January 2027. A
            // second of 60, which strptime accepts, is refused here.
            return FromCalendar(time.tm_year + 1900, time.tm_mon + 1, time.tm_mday, time.tm_hour, time.tm_min,
                                time.tm_sec);
        }
    }
    return std::nullopt;
}

std::string DateTime::ToString() const {
    const TimeSpan time = TimeOfDay();
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", Year(), Month(), Day(), time.Hours(),
                       time.Minutes(), time.Seconds());
}

int DateTime::Year() const {
    return static_cast<int>(chrono::year_month_day(DayAt(ticks)).year());
}

int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(chrono::year_month_day(DayAt(ticks)).month()));
}

int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(chrono::year_month_day(DayAt(ticks)).day()));
}

Weekday DateTime::DayOfWeek() const {
    // c_encoding counts from Sunday as 0, so the order of Weekday must stay as it is.
    return static_cast<Weekday>(chrono::weekday(DayAt(ticks)).c_encoding());
}

DateTime DateTime::operator+(TimeSpan span) const {
    DateTime sum;
    // Stops at the ends: a day before Min() is still Min().
    sum.ticks = std::clamp<std::int64_t>(ticks + span.Ticks(), 0, LAST_TICK);
    return sum;
}

} // namespace engine
