#include "engine/platform/Preferences.h"
#include "engine/platform/WallClock.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Projection.h"
#include "engine/ui/Text.h"
#include "game/battle/backgrounds/BackgroundController.h"
#include "game/core/save/PlayerPrefsController.h"
#include "game/enemy/EnemyController.h"
#include "game/pvp/league/LeagueBoard.h"
#include "game/pvp/league/MatchmakingScreen.h"
#include "game/pvp/league/PVPscreenMenu.h"
#include "game/pvp/league/PvpLeaderboard.h"
#include "game/worldmap/planets/PlanetsSceneController.h"
#include "playtest/Fights.h"
#include "playtest/autoplay/Bot.h"
#include "support/GameTest.h"

namespace game {
namespace {

using Prefs = PlayerPrefsController;
using testing::HasSubstr;

// A player at level 4 with every lesson behind, on a Monday morning.
class LeagueTest : public GameTest {
protected:
    explicit LeagueTest(int planetPoints = 150) {
        Play(fmt::format("set s_id008 int 4\n set s_id02t int 2\n set s_id02iap int 1\n set s_id0114 int {}",
                         planetPoints));
        for (const char* lesson : {"s_id02", "s_id02pvp", "s_id02mrg", "s_id02upgr"}) {
            Preferences::SetInt(lesson, 1);
        }
    }

    void OpenLeague() { Play("wait 4\n tap tabPvp\n wait 1.5"); }

    // From the press of Play to the knock-out of a rival who never lands a blow.
    float FightAndWin() {
        Play("tap playLeague");
        const double pressed = Time::Real();
        driver.WaitUntil([] { return *LeagueSeason::pvpBattleStarted; }, "the roulette's stop", 5);
        const auto spun = static_cast<float>(Time::Real() - pressed);
        AwaitState(GameStateType::ACTIVE);
        EnemyController::inst->DealDamage(1e6f, true, 0);
        AwaitState(GameStateType::LEVEL_COMPLETE);
        return spun;
    }

    void BackToLeague() {
        tools::Bot(driver).PlayUntil([] { return PVPscreenMenu::inst->IsShown(); });
        Play("wait 1.5");
    }
};

class LockedLeagueTest : public LeagueTest {
protected:
    LockedLeagueTest() : LeagueTest(40) {}
};

TEST_F(LockedLeagueTest, BelowAHundredMedalsTheTabShowsHowManyAreMissing) {
    OpenLeague();
    EXPECT_TRUE(driver.Sees("竞技场尚未解锁"));
    EXPECT_TRUE(driver.Sees("40"));
    EXPECT_FALSE(driver.Sees("playLeague"));
    EXPECT_EQ(Prefs::GetPVPcurrState(), PvpCurrState::OFF);
}

TEST_F(LeagueTest, TheBoardShowsThePlayerNearTheEndAndTheTimeToMonday) {
    OpenLeague();
    EXPECT_FALSE(driver.Sees("竞技场尚未解锁"));
    EXPECT_TRUE(driver.Sees("playLeague"));
    const int place = Prefs::GetPVPplace();
    EXPECT_GE(place, 48850);
    EXPECT_TRUE(driver.Sees(fmt::format("#{}", place)));
    EXPECT_TRUE(driver.Sees(*Prefs::playerName));
    // Monday 10:00, so six days and fourteen hours are left.
    const std::string& countdown = PVPscreenMenu::inst->timerTextStr();
    EXPECT_THAT(countdown, HasSubstr("6 天 13:59"));
    EXPECT_TRUE(driver.Misfits().empty()) << testing::PrintToString(driver.Misfits());
}

TEST_F(LeagueTest, ANameAsLongAsTheNameFieldKeepsStaysInsideItsRow) {
    std::string name;
    for (int i = 0; i < 35; ++i) {
        name += "赫";
    }
    Prefs::WritePlayerName(name);
    OpenLeague();
    EXPECT_TRUE(driver.Misfits().empty()) << testing::PrintToString(driver.Misfits());
}

TEST_F(LeagueTest, AFullHealthWinPaysTwoHundredCoinsAndTenThousandPointsThenRestartsTheSame) {
    OpenLeague();
    const int startPlace = Prefs::GetPVPplace();
    const float spun = FightAndWin();
    EXPECT_GE(spun, 2.5f); // 0.56 s before the row moves, then 2 to 3.5 s of spinning.
    EXPECT_LE(spun, 4.2f);
    EXPECT_EQ(Prefs::GetPVPpoints(), 10000);
    Play("until +10,000 4");
    BackToLeague();
    EXPECT_EQ(Prefs::golda, 200);
    EXPECT_LT(Prefs::GetPVPplace(), startPlace);
    EXPECT_TRUE(driver.Sees(fmt::format("#{}", Prefs::GetPVPplace())));

    // The board reads back the same after a restart, all but the running countdown.
    const auto board = [this] {
        std::vector<std::string> texts = driver.Texts();
        std::erase_if(texts, [](const std::string& text) { return text.find("天") != text.npos; });
        return texts;
    };
    const std::vector<std::string> before = board();
    driver.Restart();
    OpenLeague();
    EXPECT_EQ(board(), before);
}

// Each step of the count swells the points upwards; the finish then swells their holder evenly, and the
// last step's swell must not distort it.
TEST_F(LeagueTest, TheCountSwellsThePointsAndTheFinishTheirHolder) {
    OpenLeague();
    FightAndWin();
    float tallestPoints = 1;
    float largestHolder = 1;
    for (int frame = 0; frame < 8 * tools::Driver::FRAMES_PER_SECOND; ++frame) {
        driver.Step();
        const Node* points = Scene::Find("pointsCounter/gainedHolder/gained");
        if (!points) {
            continue;
        }
        const Vec3 holder = points->Parent()->LocalScale();
        ASSERT_FLOAT_EQ(holder.x, holder.y) << "frame " << frame;
        tallestPoints = std::max(tallestPoints, points->LocalScale().y);
        largestHolder = std::max(largestHolder, holder.x);
    }
    EXPECT_GT(tallestPoints, 1.1f);
    EXPECT_GT(largestHolder, 1.05f);
}

TEST_F(LeagueTest, AMilestoneIsPaidOnceAndTheNextWeekStartsAfterTheClaim) {
    OpenLeague();
    // As if the week had gone well: the player stands on place 500.
    Prefs::SetPVPpoints(900000);
    Play("tap tabMissions\n wait 1\n tap tabPvp\n wait 1.5");
    FightAndWin();
    BackToLeague();
    Play("until milestonePlace 3\n wait 8");
    const int paid = Prefs::golda;
    EXPECT_GT(paid, 200);
    EXPECT_FALSE(driver.Sees("milestonePlace"));
    driver.Restart();
    OpenLeague();
    EXPECT_FALSE(driver.Sees("milestonePlace"));
    EXPECT_EQ(Prefs::golda, paid);

    // Monday 00:00 ends the week.
    Play("clock +7d\n wait 2");
    EXPECT_TRUE(driver.Sees("claimLeague"));
    EXPECT_EQ(Prefs::GetPVPcurrState(), PvpCurrState::CLAIM);
    const int place = Prefs::GetPVPplace();
    Play("tap claimLeague\n wait 1.2");
    EXPECT_TRUE(driver.Sees(fmt::format("第{} 名", place)));
    const int claimed = Prefs::golda;
    EXPECT_GT(claimed, paid);
    Play("wait 5");
    EXPECT_EQ(Prefs::golda, claimed);
    EXPECT_EQ(Prefs::GetPVPcurrState(), PvpCurrState::ACTIVE);
    EXPECT_EQ(Prefs::GetPVPpoints(), 0);
    EXPECT_TRUE(driver.Sees("playLeague"));
}

// A running week whose league and place were lost is rebuilt from its points, and pays no milestone.
// The line that says a tap closes the popup fades in over a fifth of a second once the popup has paid.
TEST_F(LeagueTest, TheMilestonesTapToCloseLineFadesInAsItPays) {
    OpenLeague();
    Prefs::SetPVPpoints(900000);
    Play("tap tabMissions\n wait 1\n tap tabPvp\n wait 1.5");
    FightAndWin();
    tools::Bot(driver).PlayUntil([] { return PVPscreenMenu::inst->IsShown(); });
    const int unpaid = Prefs::golda;
    std::vector<float> fade;
    for (int frame = 0; frame < 3 * tools::Driver::FRAMES_PER_SECOND && fade.size() < 16; ++frame) {
        driver.Step();
        const Node* popup = Scene::Find("milestonePopup");
        const float alpha = popup ? popup->FindDescendant("tapToClose")->Require<Text>().Alpha() : 0;
        if (Prefs::golda == unpaid) {
            EXPECT_EQ(alpha, 0) << "frame " << frame;
        } else {
            fade.push_back(alpha);
        }
    }
    ASSERT_EQ(fade.size(), 16u) << "the milestone was never paid";
    EXPECT_GT(fade[6], 0.2f);
    EXPECT_LT(fade[6], 0.8f);
    EXPECT_EQ(fade.back(), 1);
}

TEST_F(LeagueTest, ARunningWeekThatLostItsPlaceIsRebuiltAndPaysNothing) {
    OpenLeague();
    ASSERT_EQ(Prefs::GetPVPcurrState(), PvpCurrState::ACTIVE);
    Preferences::SetInt("km11920", -1);
    Preferences::SetInt("km1192p", -1);
    const std::pair<int, int> purse{Prefs::golda, Prefs::cores};
    driver.Restart();
    OpenLeague();
    Play("wait 8");
    EXPECT_EQ(std::make_pair(*Prefs::golda, *Prefs::cores), purse);
    EXPECT_GE(Prefs::GetPVPplace(), 1);
    EXPECT_GE(Prefs::GetPVPleagueID(), 0);
    EXPECT_FALSE(driver.Sees("milestonePlace"));
}

TEST_F(LeagueTest, AFightThatEndsAfterTheWeekIsStillPaidAndTheWeekWaitsForItsClaim) {
    OpenLeague();
    Play("tap playLeague");
    AwaitState(GameStateType::ACTIVE);
    // The countdown does not end a week while its fight is under way.
    Play("clock +7d\n wait 1.5");
    EXPECT_EQ(Prefs::GetPVPcurrState(), PvpCurrState::ACTIVE);
    EnemyController::inst->DealDamage(1e6f, true, 0);
    AwaitState(GameStateType::LEVEL_COMPLETE);
    EXPECT_EQ(Prefs::GetPVPpoints(), 10000);
    EXPECT_EQ(Prefs::GetPVPcurrState(), PvpCurrState::CLAIM);
    EXPECT_TRUE(Prefs::GetPVPnotificationActive());
    BackToLeague();
    EXPECT_TRUE(driver.Sees("claimLeague"));
    EXPECT_FALSE(driver.Sees("playLeague"));
}

TEST_F(LeagueTest, AWeekThatEndsWhileTheTabIsAwayOpensOnItsClaim) {
    OpenLeague();
    // Without a connection the opening runs no check of its own, and the tab's tick has not come yet.
    Play("tap tabMissions\n wait 2\n network off\n clock +7d\n tap tabPvp\n wait 1.5");
    EXPECT_EQ(Prefs::GetPVPcurrState(), PvpCurrState::CLAIM);
    EXPECT_TRUE(driver.Sees("claimLeague"));
    EXPECT_FALSE(driver.Sees("playLeague"));
}

TEST_F(LeagueTest, AWeekWithoutARewardEndsAsItsPopupOpens) {
    OpenLeague();
    Play("clock +7d\n wait 2\n tap claimLeague\n wait 0.6");
    EXPECT_TRUE(driver.Sees("noRewardPlace"));
    EXPECT_EQ(Prefs::GetPVPcurrState(), PvpCurrState::OFF);
    Play("tap noRewardShade\n wait 1");
    EXPECT_EQ(Prefs::GetPVPcurrState(), PvpCurrState::ACTIVE);
    EXPECT_EQ(Prefs::golda, 0);
}

TEST_F(LeagueTest, CancellingTheSearchStartsNoFight) {
    OpenLeague();
    Play("tap playLeague\n wait 1\n tap cancelSearch\n wait 4");
    EXPECT_FALSE(*LeagueSeason::pvpBattleStarted);
    EXPECT_EQ(tools::CurrentState(), GameStateType::PREPARE);
    EXPECT_TRUE(driver.Sees("playLeague"));
}

// The dots that count the search run on from its caption, as one line does.
TEST_F(LeagueTest, TheSearchDotsRunOnFromItsCaption) {
    OpenLeague();
    Play("tap playLeague\n wait 1.6");
    const auto letters = [](const char* name) {
        const Node& node = *Scene::Root().FindDescendant(name);
        return ScreenBounds(node, node.Require<Text>().Extent());
    };
    const Rect caption = letters("searching");
    const Rect dots = letters("dots");
    ASSERT_FALSE(dots.IsEmpty());
    EXPECT_NEAR(dots.Center().y, caption.Center().y, 2);
    EXPECT_GT(dots.min.x - caption.max.x, 0);
    EXPECT_LT(dots.min.x - caption.max.x, 8);
}

// The arena is one of the last unlocked planet that stood in front, not of a locked one turned to since,
// nor of wherever the last fight took place.
TEST_F(LeagueTest, AFightTakesPlaceOnTheLastUnlockedPlanetInFront) {
    Prefs::SetPlanetBGselected({PlanetType::MOON, 0});
    Play("wait 4\n tap tabMissions\n wait 1.5\n tap rightArrow\n wait 1");
    ASSERT_FALSE(PlanetsSceneController::inst->currPlanet().unlocked());
    Play("tap tabPvp\n wait 1.5\n tap playLeague");
    AwaitState(GameStateType::ACTIVE);
    EXPECT_EQ(Prefs::GetPlanetBGselected().planet, PlanetType::EARTH);
    EXPECT_EQ(BackgroundController::inst->currBackground().tupleID().planet, PlanetType::EARTH);
}

TEST_F(LeagueTest, TheBotFightsOnceAWeekInTheLeagueAndThenOnTheMap) {
    tools::Bot(driver).PlayToLevel(6);
    EXPECT_GT(Prefs::GetPVPpoints(), 0);
    EXPECT_LE(Prefs::GetPVPpoints(), LeagueBoard::POINTS_FOR_WIN_MAX); // One fight: the rest were missions.
    EXPECT_GT(Prefs::planetPoints, 150);
}

TEST(Roulette, ItSpinsTwoSecondsToCardTenAndThreeAndAHalfToTheLast) {
    EXPECT_FLOAT_EQ(MatchmakingScreen::SpinTime(10, 12), 2);
    EXPECT_FLOAT_EQ(MatchmakingScreen::SpinTime(11, 12), 3.5f);
    EXPECT_FLOAT_EQ(MatchmakingScreen::SpinTime(13, 14), 3.5f);
}

TEST(LeagueBoardView, ThePlayersRowStartsFromTheHeightOfItsPreviousPlace) {
    // Top rows 70 apart, ordinary ones 62; below zero is lower on the screen.
    struct Case {
        int place, previous, firstRow, lastRow;
        float offset;
    };
    const Case cases[] = {
        {2, 3, 4, 15, -70},          // one top row lower
        {2, 5, 4, 15, -70 - 2 * 62}, // one top row and two ordinary ones lower
        {2, 4, 4, 15, -70 - 70},     // the fourth place sits right under the top rows
        {4, 2, 4, 15, 70},           // a fall from the top starts above
        {6, 1, 4, 15, 2 * 62},
        {47989, 49697, 47984, 47995, -372}, // from far below, as far as the last row
        {100, 50, 94, 105, 372},            // from far above, as far as the first row
        {100, 97, 94, 105, 62 * 3},         // within the rows
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(PvpLeaderboard::SlideStart(c.place, c.previous, c.firstRow, c.lastRow, 70, 62),
                        c.offset)
            << c.previous << " to " << c.place;
    }
}

} // namespace
} // namespace game
