#pragma once

#include <string>
#include <vector>

#include "engine/platform/DateTime.h"
#include "game/core/save/SavedTypes.h"
#include "game/pvp/league/PvpRewards.h"

namespace game {

// The calendar of the league and what its rows pay: a week runs from Monday 00:00 to the next Monday 00:00
// of the local clock.
namespace league_week {

constexpr int DAYS = 7;
constexpr int NOTIFICATION_HOURS = 12;

DateTime WeekStart(DateTime now);
DateTime WeekEnd(DateTime start);

// "2 天 05:03", "1 天  05:03" (two blanks after a single day) or "05:03:09"; never below zero.
std::string Countdown(TimeSpan left);

// The first row, from the top, whose place the player's is within; the last row never pays, nor does a
// place below 1, which no board holds.
int WeeklyRewardRow(const std::vector<PvpWeeklyReward>& rows, int place);

// What the milestones owe: every one earned and not yet paid. Those just reached are stored as earned; a
// place below 1 reaches none.
struct MilestonePayout {
    int coins = 0;
    int cores = 0;
    int bestPlace = -1; // -1 when nothing is owed.
};
MilestonePayout CheckMilestones(const std::vector<PvpMilestoneReward>& rows, int place);
// Every earned milestone becomes paid.
void CollectMilestones(int rowCount);
void ResetMilestones(int rowCount);

} // namespace league_week

} // namespace game
