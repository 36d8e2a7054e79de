#pragma once

#include <compare>
#include <cstdint>

namespace engine {

// A signed length of wall time in ticks of 100 ns. Spans are clamped to about 14,000 years either
// way, so that no sum of two spans, or of a span and a date, can overflow.
class TimeSpan {
public:
    static constexpr std::int64_t TICKS_PER_MILLISECOND = 10'000;
    static constexpr std::int64_t TICKS_PER_SECOND = 1000 * TICKS_PER_MILLISECOND;
    static constexpr std::int64_t TICKS_PER_MINUTE = 60 * TICKS_PER_SECOND;
    static constexpr std::int64_t TICKS_PER_HOUR = 60 * TICKS_PER_MINUTE;
    static constexpr std::int64_t TICKS_PER_DAY = 24 * TICKS_PER_HOUR;

    static TimeSpan FromTicks(std::int64_t ticks);
    static TimeSpan FromSeconds(double seconds) { return FromUnits(seconds, TICKS_PER_SECOND); }
    static TimeSpan FromMinutes(double minutes) { return FromUnits(minutes, TICKS_PER_MINUTE); }
    static TimeSpan FromHours(double hours) { return FromUnits(hours, TICKS_PER_HOUR); }
    static TimeSpan FromDays(double days) { return FromUnits(days, TICKS_PER_DAY); }

    std::int64_t Ticks() const { return ticks; }

    // The parts of a countdown: hours run to 23, minutes and seconds to 59. All have the span's sign.
    int Days() const { return static_cast<int>(ticks / TICKS_PER_DAY); }
    int Hours() const { return static_cast<int>(ticks % TICKS_PER_DAY / TICKS_PER_HOUR); }
    int Minutes() const { return static_cast<int>(ticks % TICKS_PER_HOUR / TICKS_PER_MINUTE); }
    int Seconds() const { return static_cast<int>(ticks % TICKS_PER_MINUTE / TICKS_PER_SECOND); }

    double TotalDays() const { return InUnits(TICKS_PER_DAY); }
    double TotalHours() const { return InUnits(TICKS_PER_HOUR); }
    double TotalMinutes() const { return InUnits(TICKS_PER_MINUTE); }
    double TotalSeconds() const { return InUnits(TICKS_PER_SECOND); }

    TimeSpan operator-() const { return FromTicks(-ticks); }
    TimeSpan operator+(TimeSpan other) const { return FromTicks(ticks + other.ticks); }
    TimeSpan operator-(TimeSpan other) const { return FromTicks(ticks - other.ticks); }
    auto operator<=>(const TimeSpan&) const = default; // NOLINT(modernize-use-nullptr): a false alarm

private:
    static TimeSpan FromUnits(double count, std::int64_t ticksPerUnit);
    double InUnits(std::int64_t ticksPerUnit) const;

    std::int64_t ticks = 0;
};

} // namespace engine
