#pragma once

#include <optional>
#include <string>

#include "engine/platform/DateTime.h"
#include "game/Prelude.h"
#include "game/core/save/SavedTypes.h"

namespace game {

class LeagueBoard;

// The league's week as a state machine: off until enough medals unlock it, active while the week runs, and
// to be claimed once it is over, until the prize is collected and the next week starts. A week runs from
// Monday 00:00 of the local clock to the next. The state lives in the save; what the player sees of it
// is the screen's.
class LeagueSeason {
public:
    static inline PerRun<PvpCurrState> currState;
    // From the roulette's choice until the check after the fight.
    static inline PerRun<bool> pvpBattleStarted;

    // In place of the countdown of a week that is over.
    static constexpr std::string_view CLAIM_COUNTDOWN = "------------";

    // What a check found, for the screen to show.
    struct Found {
        bool unlocked = true;
        bool newWeek = false;
        std::optional<int> earned; // The points of the fight just reported.
        bool badge = false;        // Something waits to be claimed.
    };

    // Reads the week back from the save, as the game starts.
    void Load();

    // `hpPercent_vector` is a won fight's remaining health, minus a lost one's enemy's, or -1 with no fight
    // to report; `pointsToAdd` -1 to work the points out. The board takes the fight's points.
    Found Check(LeagueBoard& board, float hpPercent_vector, int pointsToAdd, int milestoneCount);
    // A fresh board and milestones, from the start of the current week.
    void StartWeek(LeagueBoard& board, int milestoneCount);
    // While the week is active: false with the countdown, or true once it is over and it is to be claimed,
    // with the claim's text. Outside an active week, false and nothing.
    bool IsWeekOver(std::string& countdown);
    void Claim();
    void OnWeeklyRewardCollected();

private:
    DateTime dtEnd;
};

} // namespace game
