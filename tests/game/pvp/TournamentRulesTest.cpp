/*
 * Drives a TournamentTable on its own, with a simulated clock and the saved preferences in place
 * of a running game. The fixture sets the clock and level before the table is initialised, and a
 * test then calls CheckStartFinishTournament to fill the table before it looks at the rows.
 * Mission results, timed steps and clock jumps move the points and the state from there. The table
 * and the preferences share that state, so a second table initialised from the same preferences
 * has to show the same rows.
 */
#include "engine/platform/Preferences.h"
#include "engine/platform/WallClock.h"
#include "game/core/save/PlayerPrefsController.h"
#include "game/pvp/names/FakeNames.h"
#include "game/pvp/tournament/TournamentTable.h"
#include "support/EngineTest.h"

namespace game {
namespace {

using Prefs = PlayerPrefsController;

// Prizes of places 1 to 3 in order, so place 3 is TOP[2], 3000 GOLDA.
const std::array<TournamentPrize, 3> TOP = {
    {{PrizeType::CORES, 100}, {PrizeType::CORES, 60}, {PrizeType::GOLDA, 3000}}};

class TournamentRulesTest : public EngineTest {
protected:
    explicit TournamentRulesTest(int level = 6) {
        WallClock::Simulate(*DateTime::FromCalendar(2027, 1, 6, 10));
        // Written before Prefs::Init and table.Init, so that both start from this level. The
        // default of 6 is the first level at which a tournament starts.
        Preferences::SetInt("s_id008", level);
        Prefs::Init();
        FakeNames::Init();
        table.Init(TOP);
    }

    // Stands in for a restart: the new table shares no memory with the fixture's, so it can show
    // only what was saved.
    static TournamentTable Restarted() {
        TournamentTable again;
        again.Init(TOP);
        return again;
    }

    // One player's row, and the points never rising down the table.
    static void ExpectSound(const TournamentTable& from) {
        const auto& rows = from.Rows();
        ASSERT_EQ(rows.size(), 50u);
        EXPECT_EQ(std::ranges::count_if(rows, [](const TournamentRow& row) { return row.isPlayer; }), 1);
        for (size_t i = 1; i < rows.size(); ++i) {
            EXPECT_GE(rows[i - 1].ppAmount, rows[i].ppAmount) << i;
        }
        // Places count from 1 and rows from 0, so place 50 is rows[49].
        EXPECT_TRUE(rows[from.PlayerPlace() - 1].isPlayer);
    }

    TournamentTable table;
};

// The level has to be in place before the base constructor initialises the table, hence a fixture
// of its own rather than a change inside the test.
class TournamentAtLevelFive : public TournamentRulesTest {
protected:
    TournamentAtLevelFive() : TournamentRulesTest(5) {}
};

TEST_F(TournamentAtLevelFive, ItStartsAtLevelSixWithThePlayerLast) {
    EXPECT_FALSE(table.CheckStartFinishTournament(false, -1));
    EXPECT_EQ(table.State(), TournamentState::COOLDOWN);
    Prefs::LevelComplete();
    EXPECT_TRUE(table.CheckStartFinishTournament(false, -1));
    EXPECT_EQ(Prefs::GetTournamentCurrState(), TournamentState::ACTIVE);
    EXPECT_EQ(table.PlayerPlace(), 50);
    EXPECT_EQ(table.PlayerPoints(), 0);
    // The player is last, at index 49, so indices 0 to 48 are the rivals.
    for (int i = 0; i < 49; ++i) {
        EXPECT_TRUE(table.Rows()[i].ppAmount >= 5 && table.Rows()[i].ppAmount <= 499);
        EXPECT_THAT(table.Rows()[i].name, testing::StartsWith("玩家"));
    }
    EXPECT_LT(WallClock::Now().AddHours(24) - table.Ends(), TimeSpan::FromSeconds(1));
    EXPECT_TRUE(Prefs::newTournamentNotification);
}

TEST_F(TournamentRulesTest, ThePlayerStandsAboveRivalsWithEqualPoints) {
    table.CheckStartFinishTournament(false, -1);
    const int rivalPoints = table.Rows()[20].ppAmount;
    table.OnMissionEnd(rivalPoints);
    ExpectSound(table);
    // Place p is at index p - 1, so p - 2 is the row just above. The rows are sorted, so if that
    // one has strictly more points, no rival with equal points stands above the player.
    const TournamentRow& above = table.Rows()[table.PlayerPlace() - 2];
    EXPECT_GT(above.ppAmount, rivalPoints);
}

TEST_F(TournamentRulesTest, RivalsStepWithTimeEveryHalfHour) {
    table.CheckStartFinishTournament(false, -1);
    const DateTime stepped = *Prefs::GetTimeTicks_byID("7tur4f");
    WallClock::Advance(TimeSpan::FromMinutes(29));
    table.AddTimedPoints();
    // The saved time of the last step stays put when less than half an hour has passed.
    EXPECT_EQ(*Prefs::GetTimeTicks_byID("7tur4f"), stepped);
    int before = 0;
    for (const TournamentRow& row : table.Rows()) {
        before += row.ppAmount;
    }
    // 29 + 66 makes 95 minutes since the last step, enough for three half hours with 5 minutes
    // over. The saved time then moves to now, not to the 90th minute, so the remainder is dropped.
    WallClock::Advance(TimeSpan::FromMinutes(66));
    table.AddTimedPoints();
    EXPECT_LT(WallClock::Now() - *Prefs::GetTimeTicks_byID("7tur4f"), TimeSpan::FromSeconds(1));
    int after = 0;
    for (const TournamentRow& row : table.Rows()) {
        after += row.ppAmount;
    }
    // One to three steps, each giving a fifth of the 49 rivals 4 to 10.
    EXPECT_GT(after, before);
    // The player's own points don't change here, so the difference is all the rivals'. The limit
    // of 1470 allows for every rival gaining 10 in each of three steps, far more than a fifth of
    // them can.
    EXPECT_LT(after - before, 3 * 49 * 10);
}

TEST_F(TournamentRulesTest, OnceARivalReaches750NoRivalGainsButThePlayerStillClimbs) {
    table.CheckStartFinishTournament(false, -1);
    // Rivals gain points as missions end, and the loop relies on that to finish. The player gets a
    // single point a round, and so stays low enough to climb later.
    while (Prefs::GetQuantFakeOpponentsReachedHiscore() == 0) {
        table.OnMissionEnd(1);
    }
    std::vector<int> rivals;
    const auto rivalPoints = [&] {
        std::vector<int> points;
        for (const TournamentRow& row : table.Rows()) {
            if (!row.isPlayer) {
                points.push_back(row.ppAmount);
            }
        }
        return points;
    };
    rivals = rivalPoints();
    const int place = table.PlayerPlace();
    for (int i = 0; i < 10; ++i) {
        table.OnMissionEnd(30);
    }
    // Sorted on both sides, so that only the points are compared, not the order of the rows.
    std::ranges::sort(rivals);
    std::vector<int> later = rivalPoints();
    std::ranges::sort(later);
    EXPECT_EQ(later, rivals);
    EXPECT_LT(table.PlayerPlace(), place);
}

TEST_F(TournamentRulesTest, TheFightThatCrossesTheEndCountsThenTheClaimPaysThePlace) {
    table.CheckStartFinishTournament(false, -1);
    WallClock::Advance(TimeSpan::FromHours(24));
    // The same 40 points go to this call and to OnMissionEnd, yet the total below is 40 and not
    // 80: the fight counts once.
    table.CheckStartFinishTournament(true, 40);
    table.OnMissionEnd(40);
    EXPECT_EQ(table.State(), TournamentState::CLAIM);
    EXPECT_EQ(Prefs::GetTournamentEarnedPP(), 40);

    const std::optional<TournamentPrize> prize = table.ClaimReward();
    ASSERT_TRUE(prize);
    EXPECT_EQ(*prize, table.Rows()[table.PlayerPlace() - 1].prize);
    EXPECT_FALSE(table.ClaimReward());
    // One second short of twelve hours after the claim nothing starts; two seconds more, one past
    // the mark, and the next tournament does.
    WallClock::Advance(TimeSpan::FromHours(12) - TimeSpan::FromSeconds(1));
    EXPECT_FALSE(table.CheckStartFinishTournament(false, -1));
    WallClock::Advance(TimeSpan::FromSeconds(2));
    EXPECT_TRUE(table.CheckStartFinishTournament(false, -1));
}

TEST(TournamentPrizes, EachBandPaysItsCoinsAndTheTopThreeWhatTheSceneSays) {
    // The places sit at the edges of the bands: 11 and 25 pay alike, while 26 already pays less.
    const std::pair<int, TournamentPrize> cases[] = {{1, TOP[0]},
                                                     {3, TOP[2]},
                                                     {4, {PrizeType::GOLDA, 1500}},
                                                     {7, {PrizeType::GOLDA, 1000}},
                                                     {11, {PrizeType::GOLDA, 500}},
                                                     {25, {PrizeType::GOLDA, 500}},
                                                     {26, {PrizeType::GOLDA, 250}},
                                                     {50, {PrizeType::GOLDA, 250}}};
    for (const auto& [place, prize] : cases) {
        EXPECT_EQ(TournamentTable::PrizeOfPlace(place, TOP), prize) << place;
    }
    EXPECT_EQ(TournamentTable::Band(-1), -1);
    EXPECT_NE(TournamentTable::Band(5), TournamentTable::Band(6));
    EXPECT_EQ(TournamentTable::Band(26), TournamentTable::Band(50));
}

TEST_F(TournamentRulesTest, ItShowsItselfFirstAndWhenThePlaceChangesBand) {
    table.CheckStartFinishTournament(false, -1);
    EXPECT_TRUE(table.NeedToShowAutomatically());
    Prefs::WriteFirstTournsmentShown();
    // Takes the current place as the one to compare with. Together with the first showing being
    // noted, this leaves no reason to open until the band changes.
    table.RenewPreviousPlace();
    EXPECT_FALSE(table.NeedToShowAutomatically());
    // Rivals start with at most 499 points, so 2000 takes the player from the last band straight
    // to place 1.
    table.OnMissionEnd(2000);
    EXPECT_EQ(table.PlayerPlace(), 1);
    EXPECT_TRUE(table.NeedToShowAutomatically());
}

// Seeded tournaments with wins, losses and idle hours, each checked after a restart.
TEST_F(TournamentRulesTest, SeededTournamentsStaySoundAndReadBackWhole) {
    for (int seed = 1; seed <= 15; ++seed) {
        Random::Seed(seed);
        // A cooldown with no saved time lets the next check start a new tournament at once, so
        // each seed begins with a fresh table.
        Prefs::SetTournamentCurrState(TournamentState::COOLDOWN);
        Prefs::SetTimeTicks_byID("7tur", std::nullopt);
        table.CheckStartFinishTournament(false, -1);
        for (int turn = 0; turn < 40; ++turn) {
            switch (Random::Range(0, 3)) {
            case 0:
                table.OnMissionEnd(Random::Range(1, 50));
                break;
            case 1:
                table.OnMissionEnd(-1);
                break;
            default:
                WallClock::Advance(TimeSpan::FromMinutes(Random::Range(10, 120)));
                table.AddTimedPoints();
            }
            ExpectSound(table);
            const TournamentTable again = Restarted();
            for (int i = 0; i < 50; ++i) {
                // Compared index by index, so rows with equal points must also come back in the
                // same order.
                ASSERT_EQ(std::tie(again.Rows()[i].name, again.Rows()[i].ppAmount, again.Rows()[i].isPlayer),
                          std::tie(table.Rows()[i].name, table.Rows()[i].ppAmount, table.Rows()[i].isPlayer));
            }
        }
    }
}

TEST_F(TournamentRulesTest, ATableWithoutThePlayerGetsThePlayerBack) {
    table.CheckStartFinishTournament(false, -1);
    // Entry 50 is the player's at the start, so this overwrites it with a rival. The reloaded
    // table must still have 50 rows, so the player takes a place among them rather than being
    // added as a 51st.
    Prefs::SetFakeOpponentDataForLbrd(50, "玩家Ghost", 3);
    const TournamentTable again = Restarted();
    ExpectSound(again);
    EXPECT_EQ(again.PlayerPlace(), 50);
}

} // namespace
} // namespace game
