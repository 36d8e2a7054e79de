/*
 * Checks the rules of the weekly league without its screen: points for a fight, the player's place
 * and row, recovery of damaged saves, week limits and rewards. A board gets its leagues from the
 * game's content and its state from PrepareNewTournament or from Load, and RecalculatePositions
 * then moves it after a fight or an idle spell. The board keeps its state in the preferences, so a
 * second board that loads them stands for a restart. Random weeks run on fixed seeds, which makes
 * a failure repeatable.
 */
#include "engine/data/Content.h"
#include "engine/platform/WallClock.h"
#include "game/core/save/PlayerPrefsController.h"
#include "game/pvp/PvpText.h"
#include "game/pvp/league/LeagueBoard.h"
#include "game/pvp/league/LeagueWeek.h"
#include "game/pvp/names/FakeNames.h"
#include "support/EngineTest.h"

namespace game {
namespace {

using Prefs = PlayerPrefsController;

// A board of twelve ordinary rows, as the league screen has, on the league table of the game.
class LeagueRulesTest : public EngineTest {
protected:
    LeagueRulesTest() {
        // The clock is fixed before anything reads it: a Wednesday, ten in the morning.
        WallClock::Simulate(*DateTime::FromCalendar(2027, 1, 6, 10));
        Prefs::Init();
        FakeNames::Init();
        board = Fresh();
    }

    // A board with its table and row ids but no week yet; the caller has to prepare or load one.
    // The ids 100 to 102 are the three top rows, and the same ids key each row's saved place and
    // points.
    static LeagueBoard Fresh() {
        LeagueBoard fresh;
        Fields::Read(Content::Load("pvp/leagues"), fresh);
        fresh.SetRows({100, 101, 102}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11});
        return fresh;
    }

    // The rows in the order of the board, from place 1 down, with the player's filled in.
    std::vector<BoardRow> Shown(const LeagueBoard& from) const {
        std::vector<BoardRow> rows = from.TopRows();
        rows.insert(rows.end(), from.OrdinaryRows().begin(), from.OrdinaryRows().end());
        for (BoardRow& row : rows) {
            // The player's place and points live on the board rather than in the row, so they are
            // copied in here. The rows are copies, and the board stays as it was.
            if (row.isRealPlayer) {
                row.place = from.pvpPlace;
                row.points = from.pvpPoints;
            }
        }
        return rows;
    }

    // One player's row, places in order and points that never rise down the board.
    void ExpectSound(const LeagueBoard& from) const {
        const std::vector<BoardRow> rows = Shown(from);
        EXPECT_EQ(std::ranges::count_if(rows, [](const BoardRow& row) { return row.isRealPlayer; }), 1);
        for (size_t i = 1; i < rows.size(); ++i) {
            EXPECT_LE(rows[i - 1].place, rows[i].place) << i;
            EXPECT_GE(rows[i - 1].points, rows[i].points) << i;
        }
        // The league id is an index into the table, with the top league at 0, and has to agree
        // with the place.
        EXPECT_TRUE(from.Leagues()[from.leagueWithPlayer_id].Holds(from.pvpPlace)) << from.pvpPlace;
    }

    // Counts from 0 among the twelve ordinary rows, and gives 12 when the player stands in a top
    // row.
    static int PlayerRow(const LeagueBoard& from) {
        const auto& rows = from.OrdinaryRows();
        return static_cast<int>(
            std::ranges::find_if(rows, [](const BoardRow& row) { return row.isRealPlayer; }) - rows.begin());
    }

    LeagueBoard board;
};

TEST(LeagueRules, AFightIsWorthItsHealthShares) {
    // A win pays 10,000 times the share but at least 2,500: 0.26 gives 2,600, while 0.1 would give
    // 1,000 and is raised. A loss pays 500 less 1,000 times the share, never below 0: -0.3 gives
    // 200, -0.9 gives 0.
    const std::pair<float, int> cases[] = {{1, 10000},   {0.1f, 2500}, {0.26f, 2600}, {0.5f, 5000},
                                           {-0.3f, 200}, {-0.5f, 0},   {-0.9f, 0},    {0, 500}};
    for (const auto& [vector, points] : cases) {
        EXPECT_EQ(LeagueBoard::PointsForFight(vector), points) << vector;
    }
}

TEST_F(LeagueRulesTest, ANewWeekPutsThePlayerNearTheLastPlaceWithNothing) {
    // The last place, the player's place and the points needed to win are drawn at random, so
    // twenty seeds test their ranges.
    for (int seed = 1; seed <= 20; ++seed) {
        Random::Seed(seed);
        board.PrepareNewTournament();
        const int last = board.Bottom().lastPlace;
        EXPECT_TRUE(last >= 49000 && last <= 51000) << last;
        EXPECT_TRUE(board.pvpPlace > last - 150 && board.pvpPlace <= last) << board.pvpPlace;
        EXPECT_TRUE(board.minPointsToWin_curr >= 1500000 && board.minPointsToWin_curr <= 1700000);
        EXPECT_EQ(board.pvpPoints, 0);
        // Five rows lie below the player, and those rivals have no points either.
        EXPECT_EQ(PlayerRow(board), 6);
        for (int r = 7; r < 12; ++r) {
            EXPECT_EQ(board.OrdinaryRows()[r].points, 0);
        }
        EXPECT_EQ(board.TopRows()[0].place, 1);
        EXPECT_EQ(Prefs::RenewPVPprevPlace(board.pvpPlace), board.pvpPlace);
    }
}

// Many weeks of fights and idle spells, each followed by a restart: the board stays sound and reads back
// exactly as it was.
TEST_F(LeagueRulesTest, SeededWeeksKeepOnePlayerRowInOrderAcrossRestarts) {
    int reachedTop = 0;
    for (int seed = 1; seed <= 30; ++seed) {
        Random::Seed(seed);
        board.PrepareNewTournament();
        for (int turn = 0; turn < 60; ++turn) {
            if (Random::Range(0, 4) == 0) {
                // Up to 90 minutes, so that some spells stay under the half hour from which the
                // board moves by itself and others pass it.
                WallClock::Advance(TimeSpan::FromMinutes(Random::Range(0, 90)));
                board.RecalculatePositions(false, -1, -1);
            } else {
                const bool won = Random::Range(0, 3) > 0;
                // A positive first number is a win, a negative one a loss, and -1 after it leaves
                // the points to that number. Sixty ordinary fights bring at most 600,000, short of
                // the lowest target of 1,500,000. At 60,000 a fight, 29 are enough for the
                // highest, so each fifth seed can reach the top.
                board.RecalculatePositions(true, won ? Random::Range(0.f, 1.f) : -Random::Range(0.f, 1.f),
                                           seed % 5 == 0 ? 60000 : -1);
            }
            ExpectSound(board);
            // Nothing is saved by hand here: what Load finds was written by the board's own moves.
            LeagueBoard restarted = Fresh();
            restarted.Load();
            ASSERT_EQ(restarted.pvpPlace, board.pvpPlace);
            ASSERT_EQ(restarted.leagueWithPlayer_id, board.leagueWithPlayer_id);
            const std::vector<BoardRow> before = Shown(board);
            const std::vector<BoardRow> after = Shown(restarted);
            for (size_t i = 0; i < before.size(); ++i) {
                ASSERT_EQ(std::tie(before[i].place, before[i].points, before[i].name),
                          std::tie(after[i].place, after[i].points, after[i].name));
            }
        }
        // Counts the seeds that end on place 1, so that the check below proves the top was really
        // visited.
        reachedTop += board.pvpPlace == 1;
    }
    EXPECT_GT(reachedTop, 0);
}

TEST_F(LeagueRulesTest, TheBoardMovesByItselfFromHalfAnHourOn) {
    board.PrepareNewTournament();
    const std::vector<BoardRow> before = Shown(board);
    WallClock::Advance(TimeSpan::FromMinutes(29));
    EXPECT_EQ(board.RecalculatePositions(false, -1, -1), -1);
    // The change comes between 29:29 and 29:31, as with minutes rounded to the nearest. The calls
    // before it must not restart the wait, or the last two seconds would not be enough.
    WallClock::Advance(TimeSpan::FromSeconds(29));
    EXPECT_EQ(board.RecalculatePositions(false, -1, -1), -1);
    // Index 4 is the second ordinary row, a rival's, since the player of a new week stands in
    // ordinary row 6.
    EXPECT_EQ(Shown(board)[4].name, before[4].name);
    WallClock::Advance(TimeSpan::FromSeconds(2));
    EXPECT_EQ(board.RecalculatePositions(false, -1, -1), -1);
    EXPECT_NE(Shown(board)[4].name, before[4].name); // Every refill renames the rivals.
}

TEST_F(LeagueRulesTest, WinsClimbAndTheTargetIsPlaceOne) {
    board.PrepareNewTournament();
    const int start = board.pvpPlace;
    EXPECT_EQ(board.RecalculatePositions(true, 1, -1), 10000);
    EXPECT_LE(board.pvpPlace, board.Bottom().firstPlace);
    EXPECT_LT(board.pvpPlace, start);
    // The points given here come on top of the 10,000 already won, so the total passes the target.
    board.RecalculatePositions(true, 1, board.minPointsToWin_curr);
    EXPECT_EQ(board.pvpPlace, 1);
    EXPECT_TRUE(board.TopRows()[0].isRealPlayer);
    ExpectSound(board);
}

TEST_F(LeagueRulesTest, ThePlayersRowIsTheOneItsPlaceAllows) {
    board.PrepareNewTournament();
    const int last = board.Bottom().lastPlace;
    // Near the end fewer than five rows lie below the player, so that the last row shows the last place.
    const std::pair<int, int> cases[] = {{last - 2, 9}, {last, 11}, {last - 5, 6}, {4, 0}, {9, 5}, {10, 6}};
    for (const auto& [place, row] : cases) {
        const auto& leagues = board.Leagues();
        // The saved league has to hold the saved place, or Load would mend the league instead of
        // only rebuilding the rows.
        const auto holder = std::ranges::find_if(
            leagues, [place = place](const PvpLeague& league) { return league.Holds(place); });
        Prefs::SetPVPplace(place);
        Prefs::SetPVPleagueID(static_cast<int>(holder - leagues.begin()));
        for (const int id : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 100, 101, 102}) {
            Prefs::SetPVPopponentPlaceAndPoints(id, 1, 1); // No row is the player's, so it is rebuilt.
        }
        LeagueBoard loaded = Fresh();
        loaded.Load();
        EXPECT_EQ(loaded.pvpPlace, place);
        EXPECT_EQ(PlayerRow(loaded), row) << place;
        // From place 10 in row 6, five more rows lead to place 15.
        EXPECT_EQ(Shown(loaded).back().place, std::min(last, place + 11 - row)) << place;
        ExpectSound(loaded);
    }
}

TEST_F(LeagueRulesTest, ASaveOutsideTheTableIsMendedFromThePoints) {
    board.PrepareNewTournament();
    board.RecalculatePositions(true, 1, 300000);
    const int place = board.pvpPlace;
    // No league has this index, and a target of 0 is no target. Load finds the league again from
    // the points, saves it, keeps the place and takes the average target.
    Prefs::SetPVPleagueID(42);
    Prefs::SetPVPminPointsToWin_curr(0);
    LeagueBoard loaded = Fresh();
    loaded.Load();
    EXPECT_EQ(loaded.leagueWithPlayer_id, board.leagueWithPlayer_id);
    EXPECT_EQ(loaded.pvpPlace, place);
    ExpectSound(loaded);
    EXPECT_EQ(Prefs::GetPVPleagueID(), board.leagueWithPlayer_id);
    EXPECT_EQ(loaded.minPointsToWin_curr, LeagueBoard::MIN_POINTS_TO_WIN_AVG);
    EXPECT_GE(loaded.CalculateHardnessPercent(), 0);
}

TEST_F(LeagueRulesTest, ABoardThatWasNeverSavedStartsAtTheBottom) {
    // A week whose board keys are lost re-simulates from its points alone.
    board.Load();
    // Forty minutes is past the half hour, so the next call simulates the board even without a
    // fight.
    Prefs::SetTimeTicks_byID("p179", WallClock::Now() - TimeSpan::FromMinutes(40));
    board.RecalculatePositions(false, -1, -1);
    EXPECT_EQ(board.leagueWithPlayer_id, board.BottomIndex());
    EXPECT_EQ(board.pvpPlace, board.Bottom().lastPlace);
    ExpectSound(board);

    // Points below every band, with the league lost too, do not lift the player to the top.
    Prefs::SetPVPpoints(-5);
    Prefs::SetPVPleagueID(-1);
    Prefs::SetPVPplace(49000);
    LeagueBoard loaded = Fresh();
    loaded.Load();
    EXPECT_EQ(loaded.leagueWithPlayer_id, loaded.BottomIndex());
    ExpectSound(loaded);
}

TEST_F(LeagueRulesTest, TheTopLeagueCanDropIntoTheNextWithoutAWin) {
    bool dropped = false;
    // Whether rivals overtake the player within the hour depends on chance, so seeds are tried
    // until one shows the drop.
    for (int seed = 1; seed <= 30 && !dropped; ++seed) {
        Random::Seed(seed);
        board.PrepareNewTournament();
        // Twenty points short of the target still lands in the top league, but leaves room to be
        // overtaken.
        board.RecalculatePositions(true, 1, board.minPointsToWin_curr - 20);
        ASSERT_EQ(board.leagueWithPlayer_id, 0);
        WallClock::Advance(TimeSpan::FromHours(1));
        board.RecalculatePositions(false, -1, -1);
        ExpectSound(board);
        dropped = board.leagueWithPlayer_id == 1 && board.pvpPlace > 3;
    }
    EXPECT_TRUE(dropped);
}

TEST(LeagueWeek, AWeekRunsFromMondayMidnight) {
    const DateTime wednesday = *DateTime::FromCalendar(2027, 1, 6, 15, 30);
    EXPECT_EQ(league_week::WeekStart(wednesday), *DateTime::FromCalendar(2027, 1, 4));
    EXPECT_EQ(league_week::WeekEnd(league_week::WeekStart(wednesday)), *DateTime::FromCalendar(2027, 1, 11));
    EXPECT_EQ(league_week::WeekStart(*DateTime::FromCalendar(2027, 1, 4, 0, 0, 1)),
              *DateTime::FromCalendar(2027, 1, 4));
    // Sunday is the last day of the week and still belongs to the Monday six days before.
    EXPECT_EQ(league_week::WeekStart(*DateTime::FromCalendar(2027, 1, 10, 23, 59)),
              *DateTime::FromCalendar(2027, 1, 4));
}

TEST(LeagueWeek, TheCountdownShowsDaysThenTheClockAndNeverGoesBelowZero) {
    const auto span = [](int days, int hours, int minutes, int seconds) {
        return TimeSpan::FromDays(days) + TimeSpan::FromHours(hours) + TimeSpan::FromMinutes(minutes) +
               TimeSpan::FromSeconds(seconds);
    };
    // From one day up the seconds are cut off, so 05:03:40 shows as 05:03. One day is followed by
    // two spaces, two days by one. A span below zero shows as zero.
    EXPECT_EQ(league_week::Countdown(span(2, 5, 3, 0)), "2 天 05:03");
    EXPECT_EQ(league_week::Countdown(span(1, 5, 3, 40)), "1 天  05:03");
    EXPECT_EQ(league_week::Countdown(span(0, 5, 3, 9)), "05:03:09");
    EXPECT_EQ(league_week::Countdown(-span(0, 1, 0, 0)), "00:00:00");
}

TEST(LeagueWeek, TheWeeklyRewardIsTheFirstRowThatHoldsThePlaceButNeverTheLast) {
    std::vector<PvpWeeklyReward> rows(5);
    for (int i = 0; const int place : {1, 2, 3, 10, 100}) {
        rows[i++].placeFrom = place;
    }
    // A place below 1 is none that a board can hold: a damaged save, which is owed nothing.
    const std::pair<int, int> cases[] = {{1, 0},   {2, 1},   {5, 3},  {10, 3},
                                         {11, -1}, {50, -1}, {0, -1}, {-1, -1}};
    for (const auto& [place, row] : cases) {
        EXPECT_EQ(league_week::WeeklyRewardRow(rows, place), row) << place;
    }
    // In a table of one row that row is also the last, so even place 1 gets nothing.
    EXPECT_EQ(league_week::WeeklyRewardRow({rows[0]}, 1), -1);
}

TEST_F(LeagueRulesTest, EachMilestoneIsPaidOnceAWeek) {
    std::vector<PvpMilestoneReward> rows = {{100, 3000, 30}, {1000, 1000, 10}, {10000, 500, 0}};
    league_week::ResetMilestones(3);
    EXPECT_EQ(league_week::CheckMilestones(rows, 20000).bestPlace, -1);
    // Place 700 is within 1,000 and 10,000 but not 100, so the two payouts add up: 1,000 + 500
    // coins and 10 cores. The best place is the smallest limit reached.
    const league_week::MilestonePayout owed = league_week::CheckMilestones(rows, 700);
    EXPECT_EQ(std::make_tuple(owed.coins, owed.cores, owed.bestPlace), std::make_tuple(1500, 10, 1000));
    // Until it is paid it stays owed, once.
    EXPECT_EQ(league_week::CheckMilestones(rows, 700).coins, 1500);
    // Collecting closes the two rows that were owed. The row for place 100 stays open, and so
    // place 5 earns its 3,000 alone.
    league_week::CollectMilestones(3);
    EXPECT_EQ(league_week::CheckMilestones(rows, 700).bestPlace, -1);
    const league_week::MilestonePayout best = league_week::CheckMilestones(rows, 5);
    EXPECT_EQ(std::make_pair(best.coins, best.bestPlace), std::make_pair(3000, 100));
    league_week::ResetMilestones(3);
    // After the reset the three rows are open again: 3,000 + 1,000 + 500.
    EXPECT_EQ(league_week::CheckMilestones(rows, 5).coins, 4500);
}

TEST_F(LeagueRulesTest, APlaceThatNoBoardHoldsEarnsNoMilestone) {
    const std::vector<PvpMilestoneReward> rows = {{100, 3000, 30}, {1000, 1000, 10}};
    // Both numbers are below each limit, so a plain comparison would pay out in full. The rows
    // also have to stay open for a real place later.
    for (const int place : {0, -1}) {
        league_week::ResetMilestones(2);
        EXPECT_EQ(league_week::CheckMilestones(rows, place).coins, 0) << place;
        EXPECT_EQ(Prefs::GetPVPmilestoneRewardState(0), MilestoneRewardState::REWARD_AWAITING) << place;
    }
}

} // namespace
} // namespace game

namespace game {
namespace {

TEST(PvpText, PointsGroupThousandsAndTheSweepCountsCharactersNotBytes) {
    const std::pair<int, const char*> numbers[] = {
        {0, "0"}, {999, "999"}, {1000, "1,000"}, {1234567, "1,234,567"}};
    for (const auto& [number, text] : numbers) {
        EXPECT_EQ(GroupedNumber(number), text);
    }
    const std::string countdown = "2 天 05:03";
    // The text has 9 characters but 11 bytes, as 天 takes three. Positions count from 0, so 4 is
    // the first digit after it, and 9 is past the end and changes nothing.
    EXPECT_EQ(CharacterCount(countdown), 9);
    EXPECT_EQ(ReplaceCharacter(countdown, 2, "_"), "2 _ 05:03");
    EXPECT_EQ(ReplaceCharacter(countdown, 4, "_"), "2 天 _5:03");
    EXPECT_EQ(ReplaceCharacter(countdown, 9, "_"), countdown);
}

} // namespace
} // namespace game
