/*
 * Works out how many daily and weekly rewards have fallen due since a saved start, and marks them
 * as taken. Load or Begin must set the start and end before anything is taken. TakeDaily and
 * TakeWeekly both go through Take, which needs two saved facts for each kind of reward: the time
 * of the last one and the number of boundaries already paid. The time tells quickly that nothing
 * is due yet, and the number keeps a boundary from being paid twice.
 */
#include "game/menus/vip/VipPeriod.h"

#include "engine/platform/WallClock.h"
#include "game/core/save/PlayerPrefsController.h"

namespace game {
namespace {

using engine::DateTime;
using engine::TimeSpan;
using engine::WallClock;
using Prefs = PlayerPrefsController;

constexpr std::string_view TIME_ID_START = "tid85";
constexpr std::string_view TIME_ID_END = "tid86";
constexpr std::string_view TIME_ID_LAST_REWARD_WEEKLY = "tid87";
constexpr std::string_view TIME_ID_LAST_REWARD_DAILY = "tid88";
constexpr int PERIOD_DAYS = 999;

// Rounds down for spans from zero up: 50 hours hold 2 lengths of 24 hours. `length` must not be
// zero.
int WholeTimes(TimeSpan span, TimeSpan length) {
    return static_cast<int>(span.Ticks() / length.Ticks());
}

} // namespace

void VipPeriod::Load() {
    const std::optional<DateTime> savedStart = Prefs::GetTimeTicks_byID(TIME_ID_START);
    const std::optional<DateTime> savedEnd = Prefs::GetTimeTicks_byID(TIME_ID_END);
    // Start and end count only as a pair; if either is missing, both fields stay as they were.
    if (!savedStart || !savedEnd) {
        return;
    }
    start = *savedStart;
    end = *savedEnd;
    // A start far ahead of the clock tells that the clock has been set years back: the period moves with
    // it, so that it neither waits years to pay nor runs years longer.
    const TimeSpan ahead = start - WallClock::Now();
    if (ahead > TimeSpan::FromDays(Prefs::FURTHEST_AHEAD_DAYS)) {
        // This makes the start equal to the present, and moving the end by the same amount keeps
        // the length of the period.
        start = start - ahead;
        end = end - ahead;
        Prefs::SetTimeTicks_byID(TIME_ID_START, start);
        Prefs::SetTimeTicks_byID(TIME_ID_END, end);
    }
}

void VipPeriod::SetLengths(TimeSpan day, TimeSpan week) {
    dayLength = day;
    weekLength = week;
}

bool VipPeriod::IsAlive() {
    return Prefs::GetIAPsubscriptionIsActive();
}

void VipPeriod::Begin(DateTime now) {
    start = now;
    end = now.AddDays(PERIOD_DAYS);
    Prefs::SetIAPsubscriptionIsActive(true);
    Prefs::SetIAPsubscriptionWeeklyRewardsReceived(0);
    Prefs::SetIAPsubscriptionDailyRewardsReceived(0);
    // With no last time saved, the next Take treats its reward as the first of the period and adds
    // the one for the start itself.
    Prefs::SetTimeTicks_byID(TIME_ID_LAST_REWARD_WEEKLY, std::nullopt);
    Prefs::SetTimeTicks_byID(TIME_ID_LAST_REWARD_DAILY, std::nullopt);
    Prefs::SetTimeTicks_byID(TIME_ID_START, start);
    Prefs::SetTimeTicks_byID(TIME_ID_END, end);
}

VipPeriod::Due VipPeriod::TakeWeekly(DateTime now) const {
    int received = Prefs::GetIAPsubscriptionWeeklyRewardsReceived();
    const Due due = Take(now, weekLength, TIME_ID_LAST_REWARD_WEEKLY, received);
    // `received` grows by the boundaries paid, not by `count`, so a first reward at the very start
    // leaves it at 0.
    if (due.count > 0) {
        Prefs::SetIAPsubscriptionWeeklyRewardsReceived(received);
    }
    return due;
}

VipPeriod::Due VipPeriod::TakeDaily(DateTime now) const {
    int received = Prefs::GetIAPsubscriptionDailyRewardsReceived();
    const Due due = Take(now, dayLength, TIME_ID_LAST_REWARD_DAILY, received);
    if (due.count > 0) {
        Prefs::SetIAPsubscriptionDailyRewardsReceived(received);
    }
    return due;
}

VipPeriod::Due VipPeriod::Take(DateTime now, TimeSpan length, std::string_view timeID, int& received) const {
    const DateTime limit = std::min(now, end);
    const std::optional<DateTime> last = Prefs::GetPastTicks_byID(timeID);
    if (last && limit < *last + length) {
        return {};
    }
    // The last boundary of an elapsed period pays nothing, and the reward at its start is not counted.
    const int passed = WholeTimes(limit - start, length) - received - (HasElapsed(now) ? 1 : 0);
    // Taken first at 2.5 days, daily rewards have 2 boundaries passed plus the one at the start,
    // so 3 are due and `received` becomes 2. Asked again at 2.6 days, 2 - 2 leaves none.
    const int count = passed + (last ? 0 : 1);
    if (count <= 0) {
        return {};
    }
    const DateTime from = last.value_or(start);
    const DateTime reached = from + TimeSpan::FromTicks(length.Ticks() * WholeTimes(limit - from, length));
    received += passed;
    Prefs::SetTimeTicks_byID(timeID, last ? reached : start);
    return {.count = count, .next = reached + length, .isFirst = !last};
}

} // namespace game
