/*
 * Moves the league's week through its states and tells the screen what changed. Check does most of
 * it: it reads the state from the save, has the board take a fight's points, and starts or ends
 * the week by the clock. IsWeekOver answers in between without changing the state, and the end of
 * the week is always derived from its stored start.
 */
#include "game/pvp/league/LeagueSeason.h"

#include "engine/platform/WallClock.h"
#include "game/core/MyFirebaseRemoteConfig.h"
#include "game/core/save/PlayerPrefsController.h"
#include "game/menus/notifications/NotificationController.h"
#include "game/pvp/league/LeagueBoard.h"
#include "game/pvp/league/LeagueSave.h"
#include "game/pvp/league/LeagueWeek.h"

namespace game {

void LeagueSeason::Load() {
    if (const std::optional<DateTime> start = league_save::WeekStart()) {
        dtEnd = league_week::WeekEnd(*start);
    }
}

// `pvpBattleStarted` is read but not cleared here, so it must be reset before the next call, or
// the same fight is paid twice.
LeagueSeason::Found LeagueSeason::Check(LeagueBoard& board, float hpPercent_vector, int pointsToAdd,
                                        int milestoneCount) {
    if (PlayerPrefsController::planetPoints < MyFirebaseRemoteConfig::PVP_feature_unlocked_at_x_medals) {
        currState = PvpCurrState::OFF;
        league_save::WriteState(PvpCurrState::OFF);
        return {.unlocked = false};
    }
    Found found;
    currState = league_save::State();
    switch (*currState) {
    case PvpCurrState::CLAIM:
        // A fight begun before the week was claimed still earns its points.
        if (pvpBattleStarted) {
            found.earned = board.RecalculatePositions(true, hpPercent_vector, pointsToAdd);
        }
        found.badge = true;
        break;
    case PvpCurrState::ACTIVE:
        if (const std::optional<DateTime> start = league_save::WeekStart()) {
            dtEnd = league_week::WeekEnd(*start);
            const bool ended = WallClock::Now() >= dtEnd;
            // Runs before Claim even when the week has ended, so the last fight counts towards the
            // final place.
            const int points = board.RecalculatePositions(pvpBattleStarted, hpPercent_vector, pointsToAdd);
            if (pvpBattleStarted) {
                found.earned = points;
            }
            if (ended) {
                Claim();
                found.badge = true;
            }
        } else {
            // An active week with no readable start cannot be timed, so a fresh one replaces it.
            StartWeek(board, milestoneCount);
            found.newWeek = true;
        }
        break;
    case PvpCurrState::OFF:
        StartWeek(board, milestoneCount);
        found.newWeek = true;
        break;
    }
    return found;
}

void LeagueSeason::StartWeek(LeagueBoard& board, int milestoneCount) {
    // The week is counted from the Monday already past: one begun on Thursday at noon has three
    // and a half days left.
    const DateTime start = league_week::WeekStart(WallClock::Now());
    dtEnd = league_week::WeekEnd(start);
    NotificationController::inst->SendNotificationPvP_LastDay(
        dtEnd.AddHours(-league_week::NOTIFICATION_HOURS));
    NotificationController::inst->SendNotificationPvP_Restart(
        dtEnd.AddHours(league_week::NOTIFICATION_HOURS));
    currState = PvpCurrState::ACTIVE;
    league_save::WriteState(PvpCurrState::ACTIVE, false);
    league_save::WriteBadge(true, false);
    league_week::ResetMilestones(milestoneCount);
    board.PrepareNewTournament();
    league_save::WriteWeekStart(start);
}

bool LeagueSeason::IsWeekOver(std::string& countdown) {
    if (currState != PvpCurrState::ACTIVE) {
        return false;
    }
    // Read again each time, for the clock may have been turned back since.
    Load();
    const DateTime now = WallClock::Now();
    // A fight under way holds the week open. The time left may then be negative, which Countdown
    // shows as zero.
    if (now < dtEnd || pvpBattleStarted) {
        countdown = league_week::Countdown(dtEnd - now);
        return false;
    }
    countdown = std::string(CLAIM_COUNTDOWN);
    return true;
}

void LeagueSeason::Claim() {
    currState = PvpCurrState::CLAIM;
    league_save::WriteState(PvpCurrState::CLAIM, false);
}

// Off is a brief stop: the next Check that finds the league unlocked starts a new week.
void LeagueSeason::OnWeeklyRewardCollected() {
    currState = PvpCurrState::OFF;
    league_save::WriteState(PvpCurrState::OFF);
}

} // namespace game
