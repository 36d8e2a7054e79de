/*
 * Checks calendar dates, time spans and the simulated wall clock at their edges: leap days,
 * unreadable text, overflow and a clock set back. DateTime and TimeSpan are compared as plain
 * values, whereas WallClock is shared state that Simulate sets and Advance moves.
 */
#include <limits>

#include <gtest/gtest.h>

#include "engine/platform/WallClock.h"

namespace engine {
namespace {

TEST(DateTime, CountsTicksFromYearOne) {
    EXPECT_EQ(DateTime::UnixEpoch().Ticks(), 621355968000000000);
    EXPECT_EQ(DateTime::Max().ToString(), "9999-12-31 23:59:59");
    EXPECT_EQ(DateTime().ToString(), "0001-01-01 00:00:00");

    const DateTime leapEve = DateTime::Parse("2028-02-28T23:30").value();
    EXPECT_EQ(leapEve.DayOfWeek(), Weekday::MONDAY);
    EXPECT_EQ(leapEve.AddMinutes(45).ToString(), "2028-02-29 00:15:00");
    // 2028 is a leap year, so two days after 28 February is 1 March. Date drops the time of day.
    EXPECT_EQ(leapEve.AddDays(2).Date(), DateTime::FromCalendar(2028, 3, 1));
    EXPECT_EQ(DateTime::Parse(leapEve.ToString()), leapEve);
    EXPECT_EQ(DateTime::ParseTicks(leapEve.TicksText()), leapEve);
}

TEST(DateTime, RefusesWhatIsNoDate) {
    // The number of 19 digits is one tick past the end of the year 9999, and the longest one
    // doesn't fit into 64 bits.
    for (const char* text : {"", "-1", "12x", "1.5", "3155378976000000000", "99999999999999999999"}) {
        EXPECT_FALSE(DateTime::ParseTicks(text)) << text;
    }
    for (const char* text :
         {"", "soon", "2027-02-29", "2027-13-01", "0000-01-01", "2027-01-04T24:00", "2027-01-04 x"}) {
        EXPECT_FALSE(DateTime::Parse(text)) << text;
    }
}

TEST(DateTime, ArithmeticStopsAtTheEndsOfTheCalendar) {
    EXPECT_EQ(DateTime::Max().AddDays(999), DateTime::Max());
    EXPECT_EQ(DateTime::Max().AddDays(1e30), DateTime::Max());
    EXPECT_EQ(DateTime::UnixEpoch() + TimeSpan::FromTicks(std::numeric_limits<std::int64_t>::min()),
              DateTime::Min());
}

TEST(TimeSpan, SplitsIntoTheFieldsOfACountdown) {
    // 189.9 seconds are 3 minutes and 9.9 seconds; the fields cut the fraction off instead of
    // rounding.
    const TimeSpan span = TimeSpan::FromDays(2) + TimeSpan::FromHours(5) + TimeSpan::FromSeconds(189.9);
    EXPECT_EQ(std::vector({span.Days(), span.Hours(), span.Minutes(), span.Seconds()}),
              std::vector({2, 5, 3, 9}));
    EXPECT_EQ((-span).Hours(), -5);
}

TEST(WallClock, ReadingsDifferWhileItStandsStillAndFollowItBackwards) {
    const DateTime start = DateTime::Parse("2027-01-04T03:00").value();
    WallClock::Simulate(start, TimeSpan::FromHours(8));
    EXPECT_EQ(WallClock::Now(), start);
    // The simulated time stands still, yet each reading is slightly later than the one before.
    const DateTime second = WallClock::Now();
    EXPECT_GT(second, start);
    EXPECT_GT(WallClock::Now(), second);
    EXPECT_EQ(WallClock::UtcNow().ToString(), "2027-01-03 19:00:00");
    EXPECT_EQ(WallClock::ToUtc(start), start.AddHours(-8));

    WallClock::Advance(TimeSpan::FromDays(-1));
    // The step back must win over the rule that readings grow.
    EXPECT_EQ(WallClock::Now(), start.AddDays(-1));
}

} // namespace
} // namespace engine
