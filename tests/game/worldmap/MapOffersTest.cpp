/*
 * Checks the map's timed offers: weakening missions for videos, the core boost on a mission, and
 * the coins and cards earned by a patrol. State is written into the save before the map is started
 * or restarted, and the tests then move the clock and read the screen and the save. The order
 * matters, since a pack saved after the map has settled would not be what the markers were built
 * from.
 */
#include <regex>

#include "MapFixture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/battle/currency/CoreItemsController.h"

namespace game {
namespace {

using testing::AllOf;
using testing::Ge;
using testing::Le;

using WeakeningTest = MapFixture;

TEST_F(WeakeningTest, ThreeVideosWeakenThreeMissionsAndThenComesTheCooldown) {
    SavePack({9, 1, 6, 4});
    Settle();
    // The first video is skipped, so mission 0 must stay as it was. Videos are watched from the
    // end of this script on.
    Play("video skip\n tap weakenEnemy\n tap mission0\n wait 1\n tap mission1\n wait 0.2\n video watch");
    EXPECT_FALSE(Mission(0).isWeaken);
    EXPECT_FALSE(driver.Sees("playMission")) << "a level 1 marker takes the tap and does nothing";

    Play("tap mission0\n wait 4\n until 2/3\n tap mission2\n wait 4\n tap weakenEnemy\n wait 0.3");
    // The first weakening takes mission 0 from level 9 to level 4.
    EXPECT_EQ(Mission(0).missionLevel, 4);
    Play(
        "tap mission3\n wait 0.7\n tap weakenMission\n until 已削弱\n until \"lvl 2\"\n tap closeCard\n wait "
        "1");
    // The third and last weakening was bought on a mission's card, and it too must replace the
    // map's button with the countdown.
    EXPECT_TRUE(driver.Sees("weakenPanel/countdown"));
    EXPECT_FALSE(driver.Sees("weakenEnemy"));

    Play("clock +31m\n restart");
    Settle();
    EXPECT_TRUE(driver.Sees("3/3"));
    EXPECT_EQ(Mission(3).missionLevel, 2);
    // Three missions have been weakened and the fourth is at level 1, so the full set of tries
    // finds nothing to be used on.
    Play("tap weakenEnemy\n until 没有敌人可以削弱");
}

TEST_F(WeakeningTest, TheCardKnowsOfTheCooldownEvenIfTheMapButtonNeverShowed) {
    SavePack({9});
    Play("set w12k int -1\n video none");
    // Written before the map starts, so the cooldown is already running when it is loaded. Videos
    // become available only later, so the card has to consult the cooldown itself.
    Save::SetTimeTicks_byID("weaken", tools::Driver::DefaultClock());
    Settle();
    Play("video watch\n tap mission0\n wait 1");
    EXPECT_FALSE(driver.Sees("weakenMission"));
}

class CoreBoostTest : public MapFixture {
protected:
    CoreBoostTest() {
        SavePack({4, 5});
        // Replaces values that the base fixture has set, and has to come before Settle(), which
        // boots the game with them.
        Play("set s_id008 int 4\n set m_78p int 4");
        Settle();
    }

    static int LevelsToNextBoost() { return Save::GetCoreBoostedMissionCooldownUntilLvl() - Save::level; }

    // The minutes of each "mm:ss" on the screen; only the boost's countdown is written so.
    std::vector<int> CountdownMinutes() {
        static const std::regex MINUTES_AND_SECONDS("([0-9]+):[0-9]{2}");
        std::vector<int> minutes;
        for (const std::string& text : driver.Texts()) {
            // The whole text must match, so a time inside a longer caption is passed over. "02:31"
            // yields 2.
            if (std::smatch match; std::regex_match(text, match, MINUTES_AND_SECONDS)) {
                minutes.push_back(std::stoi(match[1]));
            }
        }
        return minutes;
    }
};

TEST_F(CoreBoostTest, AClockTurnedBackYearsWhileItIsShownCountsDownFromNow) {
    // Wants exactly one countdown with at most 2 in its minutes, as the three minutes have begun
    // to run.
    ASSERT_THAT(CountdownMinutes(), testing::ElementsAre(Le(2)));
    // Done without a restart, so the countdown already on the screen has to cope with the jump.
    Play("clock -3652d\n wait 1.5");
    EXPECT_THAT(CountdownMinutes(), testing::ElementsAre(Le(2)));
    EXPECT_TRUE(Mission(0).isCoreBoosted);
}

TEST_F(CoreBoostTest, ItSurvivesARestartAndRunsOutAfterThreeMinutes) {
    Play("clock +100s\n restart");
    Settle();
    EXPECT_TRUE(Mission(0).isCoreBoosted);
    EXPECT_FALSE(Mission(1).isCoreBoosted);
    Play("tap mission0\n wait 1");
    EXPECT_FALSE(driver.Sees("weakenMission"));

    // 100 s and 80 s make up the three minutes. The card is still open, so its weaken button has
    // to appear without another tap.
    Play("clock +80s\n until weakenMission");
    EXPECT_FALSE(Mission(0).isCoreBoosted);
    EXPECT_THAT(LevelsToNextBoost(), AllOf(Ge(7), Le(10)));
}

TEST_F(CoreBoostTest, BreakingThePartPaysAndTheWinDoesNotScheduleAgain) {
    StartMission(0);
    EXPECT_EQ(Save::GetCoreBoostedLvlCurrState(), CoreBoostedState::STARTED);
    const int cores = Save::cores;
    CoreItemsController::inst->TryCollectCore({0, 3, 8}, 1, true);
    EXPECT_EQ(Save::cores, cores + 10);
    // Breaking the part has already scheduled the next boost, and the win below must leave that
    // level as it is.
    const int due = Save::GetCoreBoostedMissionCooldownUntilLvl();
    Win();
    EXPECT_EQ(Save::GetCoreBoostedMissionCooldownUntilLvl(), due);
    EXPECT_THAT(LevelsToNextBoost(), AllOf(Ge(7), Le(10)));
}

TEST_F(CoreBoostTest, WinningEndsIt) {
    StartMission(0);
    Win();
    // Win() stops on the map's first frames, so the markers need time before they are read.
    Settle();
    EXPECT_FALSE(Mission(1).isCoreBoosted);
    EXPECT_THAT(LevelsToNextBoost(), AllOf(Ge(7), Le(10)));
}

class PatrolTest : public MapFixture {
protected:
    static int Cards() {
        int cards = 0;
        for (int kind = 0; kind < 4; ++kind) {
            // Relies on the first four equipment types having the values 0 to 3.
            cards += Save::GetUpgradeCardsOfEquipType(static_cast<EquipType>(kind));
        }
        return cards;
    }

    // The tint of the claim button, its caption and its timer, which say whether anything waits.
    static std::vector<Color> ClaimTints() {
        const Node& claim = *Scene::Root().FindDescendant("claimPatrol");
        return {claim.Require<Image>().GetColor(),
                claim.FindDescendant("claimCaption")->Require<Text>().GetColor(),
                claim.FindDescendant("claimTimer")->Require<Text>().GetColor()};
    }
};

TEST_F(PatrolTest, WholeHoursPayUpToTwelveAndAClaimStartsOver) {
    SavePack({2});
    Settle();
    // The clock shifts add up until something is claimed: 59 min - 3 h + 7.1 h is 5 h 5 min, so
    // five whole hours pay 5 * 84 = 420 coins and 5 * 2 = 10 cards. After that claim the 30 hours
    // count as twelve, which gives 24 cards.
    const std::tuple<const char*, int, int> absences[] = {
        {"+59m", 0, 0}, {"-3h", 0, 0}, {"+7.1h", 420, 10}, {"+30h", 1000, 24}};
    for (const auto& [away, coins, cards] : absences) {
        const std::pair before{*Save::golda, Cards()};
        Play(fmt::format("clock {}\n restart\n wait 0.6\n tap patrol\n wait 0.2", away));
        for (const Color tint : ClaimTints()) {
            // Each of the three tints must be the default colour exactly when there is something
            // to claim.
            EXPECT_EQ(tint == Color(), coins > 0) << away;
        }
        EXPECT_EQ(tools::Bot(driver).TryTap("claimPatrol"), coins > 0) << away;
        EXPECT_EQ(Save::golda - before.first, coins) << away;
        EXPECT_EQ(Cards() - before.second, cards) << away;
    }
}

// What was earned before the start was garbled stays to be claimed.
TEST_F(PatrolTest, AStartThatIsNoDateBeginsANewPatrolAndKeepsWhatWasEarned) {
    Settle();
    // The first is the largest signed 64-bit number, far beyond any usable date, and the second is
    // not a number at all.
    for (const char* garbled : {"9223372036854775807", "6387x2"}) {
        Play(fmt::format("set s_id0955_5 text {}\n set enm_5042_coins int 3\n restart\n wait 0.6", garbled));
        EXPECT_EQ(Save::GetPatrolEarningIDquantity("coins"), 3) << garbled;
        // A readable start must have taken the place of the garbled one.
        EXPECT_TRUE(Save::GetPastTicks_byID("5")) << garbled;
        const int before = Save::golda;
        Play("tap patrol\n wait 0.2");
        EXPECT_TRUE(tools::Bot(driver).TryTap("claimPatrol")) << garbled;
        // The stored quantity of 3 is paid at 84 coins each, 252 in all.
        EXPECT_EQ(Save::golda - before, 3 * 84) << garbled;
        // Leaves the patrol screen, so that the next round starts from the map.
        Play("wait 2\n back\n wait 1");
    }
}

} // namespace

} // namespace game
