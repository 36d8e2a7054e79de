#include <regex>

#include "game/core/save/PlayerPrefsController.h"
#include "game/flow/Game.h"
#include "support/GameTest.h"

namespace game {
namespace {

using Prefs = PlayerPrefsController;

constexpr std::string_view TEN_YEARS = "3652d";
constexpr int WEEK_HOURS = 7 * 24;

// A game well into the map, with the patrol, the tournament and the league under way.
class ClockTest : public GameTest {
protected:
    void SetUp() override { Play("autoplay 8\n wait 2"); }

    // The longest countdown that can be seen, in whole hours: "12:00:00", "02:59" and "3 天 04:00" alike.
    int LongestCountdownHours() {
        static const std::regex CLOCK("([0-9]+):[0-9]{2}:[0-9]{2}");
        static const std::regex MINUTES("([0-9]+):[0-9]{2}");
        static const std::regex DAYS("([0-9]+) 天 +([0-9]{2}):[0-9]{2}");
        int longest = 0;
        for (const std::string& text : driver.Texts()) {
            std::smatch match;
            if (std::regex_match(text, match, CLOCK)) {
                longest = std::max(longest, std::stoi(match[1]));
            } else if (std::regex_match(text, match, MINUTES)) {
                longest = std::max(longest, std::stoi(match[1]) / 60);
            } else if (std::regex_match(text, match, DAYS)) {
                longest = std::max(longest, std::stoi(match[1]) * 24 + std::stoi(match[2]));
            }
        }
        return longest;
    }

    // The tournament's table comes up by itself when it starts or ends, and covers the tab bar.
    void OpenTab(std::string_view tab) {
        if (driver.Sees("closeTournament")) {
            Play("tap closeTournament\n wait 1");
        }
        Play(fmt::format("tap {}\n wait 2", tab));
    }

    // Each timer is looked at both as the game runs on and as it starts again on a clock moved meanwhile.
    void MoveClock(std::string_view span, bool restarts) {
        Play(fmt::format("clock {}\n wait 2", span));
        if (restarts) {
            driver.Restart();
            Play("wait 3");
        }
    }
};

TEST_F(ClockTest, TurnedBackTenYearsEveryTimerRunsFromNow) {
    for (const bool restarts : {false, true}) {
        MoveClock(fmt::format("-{}", TEN_YEARS), restarts);
        SCOPED_TRACE(restarts ? "after a restart" : "as it runs");
        EXPECT_LE(LongestCountdownHours(), 24) << "the patrol and the tournament, on the map";
        OpenTab("tabPvp");
        EXPECT_LE(LongestCountdownHours(), WEEK_HOURS) << "the league's week";
        OpenTab("tabMissions");
    }

    Play("clock +8d\n wait 3");
    OpenTab("tabPvp");
    OpenTab("tabMissions");
    EXPECT_GT(Prefs::GetPatrolEarningIDquantity("coins"), 0) << "the patrol has earned again";
    EXPECT_NE(Prefs::GetTournamentCurrState(), TournamentState::ACTIVE) << "the tournament has ended";
    EXPECT_NE(Prefs::GetPVPcurrState(), PvpCurrState::ACTIVE) << "the week is over";
    Play(fmt::format("autoplay {}", Prefs::level + 1));
}

TEST_F(ClockTest, TurnedForwardTenYearsEachTimerEndsOnceAndThePlayGoesOn) {
    MoveClock(fmt::format("+{}", TEN_YEARS), true);
    OpenTab("tabPvp");
    OpenTab("tabMissions");
    EXPECT_EQ(Prefs::GetPatrolEarningIDquantity("coins"), 12) << "a patrol's pay, and no more";
    EXPECT_NE(Prefs::GetTournamentCurrState(), TournamentState::ACTIVE);
    EXPECT_NE(Prefs::GetPVPcurrState(), PvpCurrState::ACTIVE);
    Play(fmt::format("autoplay {}", Prefs::level + 1));
}

} // namespace
} // namespace game
