/*
 * Covers the tab bar, the menu tutorials that restrict it, and the options list behind the cog.
 * The tests start from a save whose level and tutorial stage decide which tabs can be used, then
 * tap and compare the usable tabs, the current tab or the time scale. The lessons are played by a
 * bot that is cut off again and again, each run going on from what the last one saved.
 */
#include "MenusTest.h"
#include "game/core/TimeScaleHandler.h"
#include "game/core/save/PlayerPrefsController.h"
#include "game/flow/tutorial/TutorialController.h"
#include "game/menus/options/MenuOptions.h"
#include "game/menus/shop/IAP_Controller.h"
#include "game/menus/tab_bar/NewMainMenu.h"
#include "playtest/autoplay/Bot.h"

namespace game {
namespace {

using namespace testing;

class TabBarTest : public MenusTest {
protected:
    static std::string Current() { return NewMainMenu::inst->currMenuBtn()->Owner().Name(); }

    std::vector<std::string> UsableTabs() {
        std::vector<std::string> tabs;
        for (const std::string& path : driver.Buttons()) {
            if (path.find("/tabBar/") != path.npos) {
                // Cuts after the last "/tab", so a path ending in "/tabBar/tabShop" gives "Shop".
                tabs.push_back(path.substr(path.rfind("/tab") + 4));
            }
        }
        return tabs;
    }
};

TEST_F(TabBarTest, TabsUnlockByLevel) {
    const std::vector<std::vector<std::string>> byLevel{
        {}, {"Shop", "Missions", "LootBoxes"}, {"Shop", "Inventory", "Missions", "LootBoxes", "Pvp"}};
    for (int level = 1; level <= std::ssize(byLevel); ++level) {
        // The level is set before the first wait boots the game; Reopen at the end of the round
        // makes the next level take effect the same way.
        Preferences::SetInt("s_id008", level);
        driver.Wait(1);
        EXPECT_THAT(UsableTabs(), UnorderedElementsAreArray(byLevel[level - 1])) << "level " << level;
        driver.Reopen();
    }
}

TEST_F(TabBarTest, AScreenThatIsStillMovingRefusesTheSwitch) {
    // At 0.2 seconds the shop is still sliding in, so the second tap is dropped and not queued.
    Play("wait 1\ntap tabShop\nwait 0.2\ntap tabMissions");
    EXPECT_EQ(Current(), "tabShop");
    Play("wait 1\ntap tabMissions\nwait 1");
    EXPECT_EQ(Current(), "tabMissions");

    float edge = 0;
    Node& bar = *Scene::Root().FindDescendant("tabBar");
    for (const MM_Btn* tab : bar.GetAllInChildren<MM_Btn>()) {
        const Node& node = tab->Owner();
        // Positions are measured from the bar's centre, so half its width is added to start at 0.
        // Each tab must begin where the one before ended, and the last must end at the bar's full
        // width.
        EXPECT_NEAR(node.LocalPosition().x + node.LocalRect().min.x + bar.Size().x / 2, edge, 0.01f);
        edge += node.Size().x;
    }
    EXPECT_NEAR(edge, bar.Size().x, 0.01f);
}

TEST_F(TabBarTest, LeavingWhileThePlayButtonRisesDoesNotBarTheWayBack) {
    Play("set s_id008 int 2");
    OpenShop();
    driver.Tap("tabMissions");
    // At 0.22 seconds the play button is still rising; the final tap proves that it can be pressed
    // after coming back.
    Play("wait 0.22\ntap tabLootBoxes");
    ASSERT_EQ(Current(), "tabLootBoxes");
    Play("wait 2\ntap tabMissions\nwait 1\ntap buttonPlay/button");
}

TEST_F(TabBarTest, TheShopTutorialPaysOnceAndLeadsToTheSecondBox) {
    Play("set s_id008 int 3\nset s_id02t int 1\nset s_id02iap int 0\nwait 1");
    // The tutorial narrows the bar to the one tab it wants tapped, although level 3 would open
    // more.
    EXPECT_THAT(UsableTabs(), ElementsAre("Shop"));
    Play("tap tabShop\nwait 1.2");
    EXPECT_THAT(driver.Buttons(), UnorderedElementsAre(HasSubstr("tutorialCombo"), EndsWith("tabShop"),
                                                       EndsWith("optionsCog")));
    Play("tap tutorialCombo/card\nwait 4");
    EXPECT_THAT(Purse(), Pair(500, 75));
    // With the shop's lesson paid, the bar narrows to the loot boxes, where the next lesson is.
    EXPECT_THAT(UsableTabs(), ElementsAre("LootBoxes"));
}

// The lessons of a level, quit at ever later moments: each time the game comes back, they must still lead on.
struct Lessons {
    // Set commands for Play, run before the bot takes over.
    const char* save;
    int boxStage; // Reached when they are over.
    int coins;    // What they leave the player.
    size_t tabs;  // Usable at the end.
};

class LessonsTest : public TabBarTest, public WithParamInterface<Lessons> {};

TEST_P(LessonsTest, SurviveAQuitAtAnyMoment) {
    Play(GetParam().save);
    // Both conditions count: the stage may be reached while a tutorial is still on screen.
    const auto isDone = [] {
        return Store::tutorialLootBoxStage == GetParam().boxStage &&
               !TutorialController::inst->InMenuTutorialActive();
    };
    // Patience grows through 0.5, 1.2, 1.9 and so on up to 29.9, at most 43 runs. Lessons that get
    // stuck use them all up and fail at the check after the loop.
    for (double patience = 0.5; !isDone() && patience < 30; patience += 0.7) {
        tools::Bot(driver).PlayUntil([&] { return isDone() || Time::Real() > patience; });
        driver.Restart();
    }
    driver.Wait(1);
    EXPECT_TRUE(isDone());
    EXPECT_EQ(Store::golda, GetParam().coins);
    EXPECT_THAT(UsableTabs(), SizeIs(GetParam().tabs));
}

// The first box and its shield; then the shop, the second box and its gun.
INSTANTIATE_TEST_SUITE_P(
    Levels, LessonsTest,
    Values(Lessons{"set s_id008 int 2\nset s_id02t int 0\nset s_id02iap int 0\nset s_id010 int 100", 1, 0, 3},
           Lessons{"set s_id008 int 3\nset s_id02t int 1\nset s_id02iap int 0", 2, 500, 5}));

TEST_F(TabBarTest, NoTutorialAsksForTheTabThatIsCurrent) {
    Play("set s_id008 int 2\nset s_id02t int 0\nwait 1\ntap tabLootBoxes\nwait 2");
    // The shop covers the loot box tab, which stays current beneath it. The coins arrive there,
    // and on leaving, a tutorial would have to ask for a tab that is already selected.
    IAP_Controller::inst->ShowUp(true);
    Store::AddGolda(500, true, true);
    Play("wait 1\ntap leaveShop\nwait 1");
    EXPECT_FALSE(TutorialController::inst->InMenuTutorialActive());

    driver.Restart();
    // After a restart the loot box tab is no longer the current one, so the same save does start
    // the tutorial.
    EXPECT_TRUE(TutorialController::inst->lootboxTutorialActive());
}

// The cog's first tap unfolds its two switches, on real time, as the cog turns. A press on the list keeps it
// open, a press anywhere else folds it, and a press while it moves changes nothing.
TEST_F(TabBarTest, TheCogsListOpensOnATapAndFoldsAtAPressElsewhere) {
    const auto switches = [this] {
        std::vector<std::string> found;
        for (const std::string& path : driver.Buttons()) {
            if (path.ends_with("Switch")) {
                found.push_back(path.substr(path.rfind('/') + 1));
            }
        }
        return found;
    };
    driver.Wait(1);
    const MenuOptions& options = *MenuOptions::inst;
    const Node& cog = *options.Owner().FindDescendant("optionsCog");
    // With game time stopped, the list and the cog can move on real time alone.
    TimeScaleHandler::SetTimeScale(0);
    EXPECT_TRUE(options.IsInnerOff());
    EXPECT_THAT(switches(), IsEmpty());

    Play("tap optionsCog\n wait 0.2\n press 270,540\n release\n wait 0.3");
    EXPECT_TRUE(options.IsInnerOn()) << "a press while it opens is ignored";
    EXPECT_THAT(switches(), UnorderedElementsAre("soundSwitch", "vibrationSwitch"));
    // Angles are read half a second apart: 45 * 0.5 = 22.5 degrees, and a falling angle means
    // turning backwards.
    const float turned = cog.LocalAngles().z;
    Play("wait 0.5");
    EXPECT_NEAR(turned - cog.LocalAngles().z, 45 * 0.5f, 0.5f) << "backwards at 45 degrees a second";

    Play("tap soundSwitch\n wait 0.5");
    EXPECT_FALSE(PlayerPrefsController::sound);
    EXPECT_TRUE(options.IsInnerOn());

    Play("press 270,540\n release\n wait 0.2");
    EXPECT_FALSE(options.IsInnerOn());
    // Neither on nor off marks the state in between, while the list is folding.
    EXPECT_FALSE(options.IsInnerOff());
    EXPECT_THAT(switches(), IsEmpty()) << "the switches go as the list starts to fold";
    Play("wait 0.3");
    EXPECT_TRUE(options.IsInnerOff());
    const float stopped = cog.LocalAngles().z;
    Play("wait 1");
    EXPECT_EQ(cog.LocalAngles().z, stopped);
}

TEST_F(TabBarTest, TheSettingsFreezeTheGameAndSwitchTheOptions) {
    driver.Wait(1);
    // A scale other than 1 shows that closing the settings restores the earlier value and doesn't
    // simply reset it.
    TimeScaleHandler::SetTimeScale(0.5f);
    Play("tap optionsCog\nwait 0.5\ntap optionsCog\nwait 0.5");
    EXPECT_EQ(Time::Scale(), 0);

    // Clears the calls recorded so far, so that the counts below start with the option taps.
    driver.TakeCalls();
    driver.Tap("soundOption");
    // Turning sound off silences the very tap that does it.
    EXPECT_EQ(CountCalls("sound "), 0);
    driver.Tap("vibrationOption");
    EXPECT_EQ(CountCalls("vibrate"), 0);
    driver.Tap("vibrationOption");
    EXPECT_EQ(CountCalls("vibrate"), 2);

    // The exit prompt opens over the settings; cancelling it must not unfreeze the game, since the
    // settings are still open.
    Play("back\nwait 0.4\ntap cancelExit");
    EXPECT_EQ(Time::Scale(), 0);
    driver.Tap("closeSettings");
    EXPECT_EQ(Time::Scale(), 0.5f);

    driver.Restart();
    Play("wait 1\ntap optionsCog\nwait 0.5\ntap optionsCog\nwait 0.5");
    // Sound was switched off once, vibration off and on again, and both states have to come back
    // from the save.
    EXPECT_FALSE(driver.Sees("soundOption/toggle/on"));
    EXPECT_TRUE(driver.Sees("vibrationOption/toggle/on"));
}

} // namespace
} // namespace game
