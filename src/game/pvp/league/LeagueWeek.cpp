/*
 * Holds the rules of a week: its bounds, its countdown and its rewards. A milestone goes from
 * awaiting to granted in CheckMilestones, to collected in CollectMilestones, and back to awaiting
 * with a new week; the store alone remembers where it is.
 */
#include "game/pvp/league/LeagueWeek.h"

#include "game/core/save/PlayerPrefsController.h"
#include "game/core/values/ClockText.h"

namespace game::league_week {

using Prefs = PlayerPrefsController;

DateTime WeekStart(DateTime now) {
    DateTime day = now.Date();
    // A Monday is its own start; a Sunday steps back six days.
    while (day.DayOfWeek() != Weekday::MONDAY) {
        day = day.AddDays(-1);
    }
    return day;
}

DateTime WeekEnd(DateTime start) {
    return start.AddDays(DAYS);
}

std::string Countdown(TimeSpan left) {
    left = std::max(left, TimeSpan());
    if (left.Days() >= 1) {
        // Two days, five hours and seven minutes read "2 天 05:07"; seconds appear only in the last
        // day.
        return fmt::format("{}{}{:02}:{:02}", left.Days(), left.Days() == 1 ? " 天  " : " 天 ", left.Hours(),
                           left.Minutes());
    }
    return HoursMinutesAndSeconds(left);
}

// Expects the rows in rising order of `placeFrom`, each covering places up to it. With 1, 3, 10
// and 100, place 5 gets row 2, while place 50 gets -1, since the last row is never given.
int WeeklyRewardRow(const std::vector<PvpWeeklyReward>& rows, int place) {
    if (place < 1) {
        return -1;
    }
    for (int i = 0; i + 1 < std::ssize(rows); ++i) {
        if (rows[i].placeFrom >= place) {
            return i;
        }
    }
    return -1;
}

MilestonePayout CheckMilestones(const std::vector<PvpMilestoneReward>& rows, int place) {
    MilestonePayout payout;
    if (rows.empty() || place < 1) {
        return payout;
    }
    int best = rows.back().placeFrom;
    bool added = false;
    for (int i = static_cast<int>(rows.size()) - 1; i >= 0; --i) {
        const MilestoneRewardState state = Prefs::GetPVPmilestoneRewardState(i);
        // Rows granted earlier but not collected are added again below, so an interrupted payout
        // is offered in full next time.
        const bool reached = state == MilestoneRewardState::REWARD_AWAITING && rows[i].placeFrom >= place;
        if (state != MilestoneRewardState::REWARD_GRANTED && !reached) {
            continue;
        }
        if (reached) {
            Prefs::SetPVPmilestoneRewardState(i, MilestoneRewardState::REWARD_GRANTED, false);
        }
        payout.coins += rows[i].milestone_coins;
        payout.cores += rows[i].milestone_cores;
        // With rows at 1000 and 5000 and a place of 900, both pay and the best is 1000.
        best = std::min(best, rows[i].placeFrom);
        added = true;
    }
    payout.bestPlace = added ? best : -1;
    return payout;
}

void CollectMilestones(int rowCount) {
    for (int i = 0; i < rowCount; ++i) {
        if (Prefs::GetPVPmilestoneRewardState(i) == MilestoneRewardState::REWARD_GRANTED) {
            Prefs::SetPVPmilestoneRewardState(i, MilestoneRewardState::REWARD_COLLECTED, false);
        }
    }
}

void ResetMilestones(int rowCount) {
    for (int i = 0; i < rowCount; ++i) {
        Prefs::SetPVPmilestoneRewardState(i, MilestoneRewardState::REWARD_AWAITING, false);
    }
}

} // namespace game::league_week
