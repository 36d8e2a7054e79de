/*
 * Walks through the lessons and hints that a new player meets, in fights and in the menus. Saved
 * keys decide which lesson is due, so the tests write them first, then start a fight or open a tab
 * and wait for the hint to appear. In a fight they check that time is frozen and that only the
 * taught control is offered; in the menus they compare the hint's arrow with the button it points
 * at. Layout tests run on several screen widths, and loops reopen the game to get a fresh lesson
 * each round.
 */
#include "engine/platform/Preferences.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/Projection.h"
#include "engine/ui/Text.h"
#include "game/core/save/PlayerPrefsController.h"
#include "game/enemy/EnemyController.h"
#include "game/flow/tutorial/JHand.h"
#include "game/flow/tutorial/ShopHint.h"
#include "game/flow/tutorial/TutorialController.h"
#include "game/player/PlayerController.h"
#include "game/player/items/EquipItem.h"
#include "game/player/items/EquipSlot.h"
#include "game/player/items/Loot.h"
#include "playtest/Fights.h"
#include "support/GameTest.h"
#include "support/Outfitting.h"

namespace game {
namespace {

using Store = PlayerPrefsController;
using testing::ElementsAre;
using testing::EndsWith;

class TutorialTest : public GameTest {
protected:
    using GameTest::GameTest;

    static TutorialController& Tutorial() { return *TutorialController::inst; }

    // Leaves the lesson keys alone, so the saved level and what the player owns decide which
    // lesson comes up.
    void FightAtLevel(int level, int enemyID) {
        Preferences::SetInt("s_id008", level);
        driver.Until("goldaGUI");
        tools::StartFight(enemyID, {});
        AwaitState(GameStateType::ACTIVE);
    }

    // Waits for a hint, and returns the buttons that the frozen fight offers.
    std::vector<std::string> OfferedAt(const std::string& hint) {
        driver.Until(hint);
        // Gives the slowdown time to reach a full stop before the scale is read. The wait still
        // passes while the game's time stands at 0.
        driver.Wait(3);
        EXPECT_EQ(Time::Scale(), 0);
        // Full health shows that the enemy did not get a blow in before the freeze.
        EXPECT_EQ(PlayerController::inst->getHealthPercent(), 1);
        EXPECT_THAT(driver.Misfits(), testing::IsEmpty());
        std::vector<std::string> buttons = driver.Buttons();
        // The options button is there in every lesson, so it is taken out and callers can name
        // just the taught controls.
        std::erase(buttons, "game/Canvas/options/optionsCog");
        return buttons;
    }
};

TEST_F(TutorialTest, EachStepOfTheFirstLessonOffersOnlyItsOwnControl) {
    FightAtLevel(1, 0);
    EXPECT_THAT(OfferedAt("闪避"), ElementsAre(EndsWith("dodgeLeft"), EndsWith("dodgeRight")));
    driver.Tap("dodgeLeft");
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_THAT(OfferedAt("拖动屏幕瞄准"), ElementsAre(EndsWith("attackRight")));

    Play("press attackRight\n wait 6");
    EXPECT_TRUE(driver.Sees("松开屏幕攻击"));
    // The player has held the aim for six seconds unharmed, so the enemy holds back until the
    // first attack is released. Only then does it fight on its own.
    EXPECT_EQ(PlayerController::inst->getHealthPercent(), 1);
    Play("release\n wait 8");
    EXPECT_FALSE(driver.Sees("松开屏幕攻击"));
    EXPECT_LT(PlayerController::inst->getHealthPercent(), 1) << "the enemy fights on its own now";
}

// A new player copies the way the hand drags, but not how far.
TEST_F(TutorialTest, TheLessonsDragLandsHoweverFarTheFingerGoes) {
    // Lengths are for a screen 1080 high. Zero is a press with no drag at all, and it has to land
    // as well.
    for (const float size : {0.0f, 30.0f, 108.0f, 216.0f, 300.0f}) {
        FightAtLevel(1, 0);
        Play("until 闪避\n wait 1\n tap dodgeLeft\n until 拖动屏幕瞄准\n wait 1\n press attackRight");
        const Vec2 shown = Tutorial().Owner().Find("hand")->Require<JHand>().DemonstratedDrag();
        // Only the direction of the shown drag is used. The length comes from the loop and is
        // scaled to the real screen height.
        driver.Drag(glm::normalize(shown) * size * static_cast<float>(Screen::Height()) / 1080.0f);
        Play("wait 0.5\n release\n wait 1");
        EXPECT_LT(EnemyController::inst->getHealthPercent(), 1) << size;
        driver.Reopen();
    }
}

class HandDragTest : public TutorialTest, public testing::WithParamInterface<int> {
protected:
    HandDragTest() : TutorialTest({.screenSize = Vec2(GetParam(), 1080)}) {}
};

// The hand drags the attack button up to its fixed place; one who copies it strikes the robot, which stays in
// view the while.
TEST_P(HandDragTest, FollowingTheHandLandsOnTheEnemyInView) {
    FightAtLevel(1, 0);
    Play("until 闪避\n wait 1\n tap dodgeLeft\n until 拖动屏幕瞄准");
    const Node& button = *Scene::Root().FindDescendant("attackRightPlace");
    // The button itself moves during the demonstration, so the hand's drag is read as the farthest
    // the button gets from this place in 150 frames.
    const Vec2 home = button.AnchoredPosition();
    Vec2 farthest = home;
    for (int frame = 0; frame < 150; ++frame) {
        driver.Step();
        if (glm::distance(button.AnchoredPosition(), home) > glm::distance(farthest, home)) {
            farthest = button.AnchoredPosition();
        }
    }
    // The place is the same for every width in the suite, as the parameter changes only the width.
    EXPECT_NEAR(farthest.x, 8.9f, 0.01f);
    EXPECT_NEAR(farthest.y, 264, 0.01f);

    Play("press attackRight");
    // Repeats the demonstrated offset with a finger, turning layout units into pixels.
    driver.Drag((farthest - home) * static_cast<float>(Screen::Height()) / 1080.0f);
    Play("wait 0.4");
    const Vec3 head = Camera::Main()->WorldToScreen(
        Scene::Root().FindDescendant("enemyRobot")->FindDescendant("head")->Position());
    EXPECT_TRUE(Rect({Vec2(0), Screen::Size()}).Contains(Vec2(head))) << head.x << ", " << head.y;
    Play("release\n wait 1");
    // Kept so that the second punch can be shown to take nothing more.
    const float struck = EnemyController::inst->getHealthPercent();
    EXPECT_LT(struck, 1);

    EnemyController::inst->SetBehaviourAllowed(false);
    // The same kind of drag goes too high at 400 and now misses, so the help with aiming must end
    // with the lesson. The enemy is kept still to leave the aim as the only cause.
    Play("wait 2\n press attackRight\n drag 0 400\n wait 0.4\n release\n wait 1");
    EXPECT_EQ(EnemyController::inst->getHealthPercent(), struck) << "past the lesson, the sky is missed";
}

// A finger that wanders as far as 300 pixels every way from where it pressed keeps the robot's head in the
// view, below the bars and above the buttons, until the punch has landed.
TEST_P(HandDragTest, TheLessonsViewStaysOnTheEnemyWhereverTheFingerGoes) {
    FightAtLevel(1, 0);
    Play("until 闪避\n wait 1\n tap dodgeLeft\n until 拖动屏幕瞄准\n wait 1\n press attackRight");
    const Node& head = *Scene::Root().FindDescendant("enemyRobot")->FindDescendant("head");
    const Vec2 screen = Screen::Size();
    // The middle of the picture: a tenth is cut off at either side, 30 percent at the bottom for
    // the buttons and 8 percent at the top for the bars.
    const Rect middle{screen * Vec2(0.1f, 0.3f), screen * Vec2(0.9f, 0.92f)};
    const float pixel = screen.y / 1080;
    Vec2 finger(0);
    // Each leg starts where the last one ended. The diagonals use 212 because 212 times the root
    // of two is about 300, and the last leg returns to where the finger pressed.
    for (const Vec2& to : {Vec2(0, 300), Vec2(0, -300), Vec2(300, 0), Vec2(-300, 0), Vec2(212, 212),
                           Vec2(-212, -212), Vec2(-212, 212), Vec2(212, -212), Vec2(0)}) {
        for (int step = 0; step < 10; ++step) {
            const Vec2 next = glm::mix(finger, to, 0.1f * static_cast<float>(step + 1));
            // Drag takes a movement and not a position, so each step sends the difference between
            // two points on the leg. From (0, 300) to (0, -300) that is ten moves of 60 down.
            driver.Drag((next - glm::mix(finger, to, 0.1f * static_cast<float>(step))) * pixel);
            driver.Step(2);
            const Vec2 seen(Camera::Main()->WorldToScreen(head.Position()));
            EXPECT_TRUE(middle.Contains(seen))
                << "at " << next.x << ", " << next.y << " the head is at " << seen.x << ", " << seen.y;
        }
        finger = to;
    }
    Play("wait 0.5\n release\n wait 1");
    EXPECT_LT(EnemyController::inst->getHealthPercent(), 1);
}

INSTANTIATE_TEST_SUITE_P(Widths, HandDragTest, testing::Values(486, 540, 810));

TEST_F(TutorialTest, TheExitPanelDoesNotUndoALessonsFreeze) {
    for (const float opened : {0.5f, 1.3f}) { // Before the slowing down, and during it.
        FightAtLevel(1, 0);
        // Closing the panel must not set time running again when the lesson has stopped it or is
        // about to. OfferedAt then checks that the scale is 0 and that both dodge buttons are
        // still offered.
        Play(fmt::format("wait {}\n back\n wait 3\n tap cancelExit", opened));
        EXPECT_THAT(OfferedAt("闪避"), testing::SizeIs(2));
        driver.Reopen();
    }
}

TEST_F(TutorialTest, TheBlockLessonPutsTheShieldOnAndIsSaved) {
    SaveOwned(item::ENERGY_SHIELD);
    FightAtLevel(2, 1);
    EXPECT_THAT(OfferedAt("防御"), ElementsAre(EndsWith("block")));
    Play("tap block\n until hintEnergyShield 2");
    // The lesson is saved as soon as the hint after it shows, while the fight is still going on.
    EXPECT_EQ(Preferences::GetInt("s_id02"), 1);
    EXPECT_FALSE(Tutorial().IsTutorialBlockRequired());
    Play("wait 1.5\n tap attackRight");
}

TEST_F(TutorialTest, TheHintAfterTheBlockLessonLeavesWithTheFight) {
    SaveOwned(item::ENERGY_SHIELD);
    for (const bool hintShown : {true, false}) {
        // The first round saves the lesson as done, so it is cleared here or the second round
        // would have no lesson to wait for.
        Preferences::SetInt("s_id02", 0);
        FightAtLevel(2, 1);
        OfferedAt("防御");
        // Covers a fight that ends while the hint is on screen and one that ends before it has
        // come up.
        Play(hintShown ? "tap block\n until hintEnergyShield 2" : "tap block");
        EnemyController::inst->DealDamage(1000, false, -1);
        driver.Wait(1);
        EXPECT_FALSE(driver.Sees("hintEnergyShield")) << hintShown;
        driver.Wait(2.5f);
        // Looked for a second time, later on, to catch a hint that was already scheduled and
        // appears after the fight is over.
        EXPECT_FALSE(driver.Sees("hintEnergyShield")) << hintShown;
        driver.Reopen();
    }
}

TEST_F(TutorialTest, WithoutAShieldThereIsNoBlockLesson) {
    FightAtLevel(2, 1);
    Play("tap attackRight\n wait 4");
    EXPECT_EQ(Time::Scale(), 1);
    // The lesson is not marked as done, so it stays due for when the player has a shield.
    EXPECT_EQ(Preferences::GetInt("s_id02"), 0);
}

TEST_F(TutorialTest, AWeaponHintWaitsForAnotherToLeave) {
    SaveWorn(item::SWORD, EquipSlotType::HAND_R);
    FightAtLevel(4, 0);
    Play("tap attackRight\n until hintSword 1");
    // Asked for while the sword hint is still up. It must be refused without being saved, or the
    // player would never see it.
    Tutorial().CheckChargeGunTutorial();
    EXPECT_EQ(Preferences::GetInt("s_id02swrd"), 1);
    EXPECT_EQ(Preferences::GetInt("s_id02chg"), 0);

    driver.Wait(3.5f);
    // The sword hint has been used up and must not take the place again, which leaves it free for
    // the charge gun.
    Tutorial().CheckSwordTutorial();
    Tutorial().CheckChargeGunTutorial();
    Play("until hintChargeGun 1");
    EXPECT_FALSE(driver.Sees("hintSword"));
}

TEST_F(TutorialTest, TheGunBoxFollowsTheShop) {
    Play("set s_id008 int 3\n set s_id02t int 1\n until goldaGUI");
    // The box lesson is refused until the shop's free combo has been taken, and accepted with the
    // same argument afterwards.
    EXPECT_FALSE(Tutorial().CheckStartLootBoxTutorial(1));
    ASSERT_TRUE(Tutorial().CheckStartIAPTutorial());
    Tutorial().CheckIAP_ComboOfferClicked();
    EXPECT_FALSE(Tutorial().CheckStartIAPTutorial());

    ASSERT_TRUE(Tutorial().CheckStartLootBoxTutorial(1));
    EXPECT_EQ(Tutorial().GetLootBoxTypeForStage(), LootBoxType::ADVANCED);
    const EquipItem& gun = *Tutorial().GetLootBoxDesiredItem().at(0).lootedItem;
    EXPECT_EQ(gun.GetUniqueID(), item::ROCKET_LAUNCHER);
    EXPECT_EQ(gun.currRarityLevel(), 2);

    Tutorial().CheckLootBoxButtonBuyClicked(true);
    Tutorial().CheckEquipItemIsSelected();
    EXPECT_FALSE(Tutorial().InMenuTutorialActive());
    EXPECT_FALSE(Tutorial().CheckStartLootBoxTutorial(2));
    // The finished lesson is saved as a higher step, so neither part of it starts again.
    EXPECT_EQ(Preferences::GetInt("s_id02t"), 2);
}

// The pointer aims down its own -y at a spot about 125 away, which must fall on what is to be pressed.
TEST_F(TutorialTest, TheShopPointerAimsAtTheFreeCombosButton) {
    Play("set s_id008 int 3\n set s_id02t int 1\n until goldaGUI\n wait 2\n tap tabShop\n wait 1");
    const Node& pointer = Scene::Root().GetInChildren<ShopHint>()->Owner();
    const Node& button = *Scene::Root().FindDescendant("tutorialCombo")->FindDescendant("button");
    // Takes the tip of the arrow from the pointer's space through the world into the button's,
    // where half the button's size to either side is the limit.
    const Vec2 spot = Vec2(button.ToLocal(pointer.ToWorld({0, -125, 0})));
    EXPECT_LE(std::abs(spot.x), button.SizeDelta().x / 2) << spot.x;
    EXPECT_LE(std::abs(spot.y), button.SizeDelta().y / 2) << spot.y;
}

TEST_F(TutorialTest, TheFreeComboShowsWhatItPays) {
    Play("set s_id008 int 3\n set s_id02t int 1\n until goldaGUI\n wait 2\n tap tabShop\n wait 1");
    const auto shown = [](std::string_view label) {
        return Scene::Root()
            .FindDescendant("tutorialCombo")
            ->FindDescendant(label)
            ->Require<Text>()
            .ShownText();
    };
    // Balances are read before the tap, so that the gain is compared with the label and not the
    // total.
    const int coins = PlayerPrefsController::golda;
    const int cores = PlayerPrefsController::cores;
    Play("tap tutorialCombo/card\n wait 1");
    EXPECT_EQ(std::to_string(PlayerPrefsController::golda - coins), shown("coins"));
    EXPECT_EQ(std::to_string(PlayerPrefsController::cores - cores), shown("cores"));
}

TEST_F(TutorialTest, ThePointerCatchesUpWithAMovingTarget) {
    driver.Until("goldaGUI");
    ShopHint& hint = *Scene::Root().GetInChildren<ShopHint>();
    Node& target = Scene::Root().FindDescendant("Canvas")->AddChild("target");
    const auto spotlightMiss = [&] {
        // The miss is measured in the target's own space, where the target sits at zero, so its
        // length is the distance between the two.
        return glm::length(Vec2(target.ToLocal(hint.Owner().FindDescendant("roundHole")->Position())));
    };

    hint.ShowOnMenuBar(target);
    target.SetAnchoredPosition({100, -300});
    // No frame is run between the move and this check, so the spotlight has to go along with its
    // target at once.
    EXPECT_LT(spotlightMiss(), 5);

    hint.GoToUpgrade_Btn(target);
    driver.Wait(0.2f);
    // The target moves about 560 units while the pointer is on its way. A path with its end fixed
    // at the start would miss by that much, far beyond the 15 allowed.
    target.SetAnchoredPosition({-150, 200});
    driver.Wait(0.3f);
    EXPECT_LT(spotlightMiss(), 15);
}

// After the free combo the hint points at the boxes' tab from over the shop, whose last price button stands
// just above the tab bar: the arrow must end in the tab and leave that button's price to be read.
class TabHintTest : public TutorialTest, public testing::WithParamInterface<int> {
protected:
    TabHintTest() : TutorialTest({.screenSize = Vec2(GetParam(), 1080)}) {}
};

TEST_P(TabHintTest, TheBoxesHintPointsAtItsTabAndNotAtThePriceAbove) {
    Play(
        "set s_id008 int 3\n set s_id02t int 1\n until goldaGUI\n wait 2\n tap tabShop\n wait 1\n"
        "tap tutorialCombo/card\n wait 5");
    ASSERT_TRUE(Tutorial().lootboxTutorialActive());
    const Node& head = *Scene::Root().GetInChildren<ShopHint>()->Owner().FindDescendant("head");
    const Node& tab = *Scene::Root().FindDescendant("tabLootBoxes");
    const Text& price =
        *Scene::Root().FindDescendant("coinsForCores")->FindDescendant("button")->GetInChildren<Text>();
    // Makes sure that the text found is the price, since the check for overlap would mean little
    // on another label.
    ASSERT_EQ(price.GetText(), "30");

    // Over a whole nudge of the arrow, which dips into the tab and rises to where it rests.
    for (int frame = 0; frame < 50; frame += 5) {
        const Rect arrow = WorldBounds(head, head.LocalRect());
        // The arrow points down, so its tip is the middle of its lower edge.
        EXPECT_TRUE(WorldBounds(tab, tab.LocalRect()).Contains({arrow.Center().x, arrow.min.y})) << frame;
        EXPECT_TRUE(arrow.Intersection(WorldBounds(price.Owner(), price.Extent())).IsEmpty()) << frame;
        driver.Wait(5.0f / 60);
    }
}

TEST_P(TabHintTest, TheMergeHintPointsAtTheFlaskAndCoversNoSlot) {
    // Marks the other lessons as done, so that none of them takes the place of the merge hint.
    for (const char* done : {"s_id02", "s_id02iap", "s_id02chg", "s_id02ensh", "s_id02swrd", "s_id02upgr"}) {
        Preferences::SetInt(done, 1);
    }
    Play("set s_id008 int 8\n set s_id02t int 2");
    // Three copies of one item give the player something to merge.
    for (int copy = 0; copy < 3; ++copy) {
        SaveOwned(item::AXE);
    }
    Play("until goldaGUI\n wait 2\n tap tabInventory\n wait 1.5");
    ASSERT_TRUE(Tutorial().mergeTutorialActive());
    const Node& head = *Scene::Root().GetInChildren<ShopHint>()->Owner().FindDescendant("head");
    const Node& flask = *Scene::Root().FindDescendant("flaskButton");

    // It points left, into the flask.
    for (int frame = 0; frame < 50; frame += 5) {
        const Rect arrow = WorldBounds(head, head.LocalRect());
        // The tip is now the middle of the left edge, as the arrow lies on its side.
        EXPECT_TRUE(WorldBounds(flask, flask.LocalRect()).Contains({arrow.min.x, arrow.Center().y})) << frame;
        for (const EquipSlot* slot : Scene::Root().GetAllInChildren<EquipSlot>()) {
            const Node& tile = slot->Owner();
            EXPECT_TRUE(arrow.Intersection(WorldBounds(tile, tile.LocalRect())).IsEmpty())
                << tile.Name() << " " << frame;
        }
        driver.Wait(5.0f / 60);
    }
}

// At a height of 1080 these widths run from a narrow 9:20 phone through about 9:16 to a 3:4
// tablet.
INSTANTIATE_TEST_SUITE_P(Widths, TabHintTest, testing::Values(486, 608, 810));

} // namespace
} // namespace game
