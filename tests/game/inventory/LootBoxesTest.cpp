/*
 * Plays the loot-box screen from the outside, by taps, swipes and scripted commands, and checks
 * what that leaves in the saved preferences, the item pools and the scene's nodes. A test first
 * sets its starting values by script, often through Begin, then opens the tab and acts through
 * TapAndSettle, which holds the next action back until the menu takes clicks. Tests of motion skip
 * that wait and step frame by frame, since what they measure is over by the time the screen rests.
 * Everything is read through singletons and saved values, so a restart in the middle of a test
 * shows what was really stored.
 */
#include <climits>

#include "engine/platform/Preferences.h"
#include "game/core/save/PlayerPrefsController.h"
#include "game/flow/tutorial/TutorialController.h"
#include "game/inventory/loot/LootGuaranteeItem.h"
#include "game/inventory/loot/LootTables.h"
#include "game/inventory/loot/UpgradeCardsController.h"
#include "game/inventory/loot_boxes/LootBoxesMenuController.h"
#include "game/inventory/loot_boxes/modules/LootBoxDescription.h"
#include "game/inventory/loot_boxes/modules/LootBoxSM_buySimple.h"
#include "game/inventory/loot_boxes/modules/LootBoxSM_buyUltra.h"
#include "game/inventory/loot_boxes/results/CollectedLootHolder.h"
#include "game/player/items/EquipSlotsController.h"
#include "game/player/items/EquipTypePoolsController.h"
#include "playtest/autoplay/Bot.h"
#include "support/GameTest.h"
#include "support/Outfitting.h"

namespace game {
namespace {

using Prefs = PlayerPrefsController;
using testing::IsEmpty;
using enum LootBoxType;

// The helpers are static and read the live singletons, so they work only while the game is
// running. The inherited constructors let a derived fixture pass its own settings, such as a
// screen size.
class LootBoxesTest : public GameTest {
protected:
    using GameTest::GameTest;

    // Past every tutorial of the menus.
    void Begin(int cores, const std::string& more = "") {
        // The test's own commands come after the shared ones, one to a line, so they are all in
        // place before the wait lets the game run on.
        Play(fmt::format("set s_id008 int 2\n set s_id02t int 2\n set s_id011cor int {}\n{}", cores, more));
        driver.Wait(1);
    }

    static LootBoxesMenuController& Menu() { return *LootBoxesMenuController::inst; }
    // The current module is dereferenced unchecked, so this needs the screen to have one; the
    // tests call it after the tab has been tapped.
    static LootBoxType ShownKind() { return Menu().currBuyModule()->lootBoxType; }
    static int Boxes(LootBoxType type) { return Prefs::GetLootBoxesOfTypeQuantity(type); }

    // A tap on a screen that is still moving can be ignored, as the test of the arrows shows, so
    // whatever follows a change of screen has to wait here first.
    void Settle() {
        driver.WaitUntil([] { return Menu().CanClick(); }, "the loot-box screen to come to rest");
    }

    void TapAndSettle(std::string_view target) {
        driver.Tap(target);
        Settle();
    }

    // Flattens the pools, which keep a list of copies for each base item, into one list. The
    // pointers are borrowed from the pools, so take a fresh list after a restart, a purchase or a
    // removal.
    static std::vector<const EquipItem*> Items() {
        std::vector<const EquipItem*> all;
        for (const auto& [baseID, copies] : EquipTypePoolsController::inst->instances_primID_rarLvl()) {
            all.insert(all.end(), copies.begin(), copies.end());
        }
        return all;
    }

    // Counts the cards as saved, not as shown. The cast relies on the kinds that have cards being
    // numbered from 0 without a gap up to upCardsLength.
    static int Cards() {
        int sum = 0;
        for (int kind = 0; kind < UpgradeCardsController::upCardsLength; ++kind) {
            sum += Prefs::GetUpgradeCardsOfEquipType(static_cast<EquipType>(kind));
        }
        return sum;
    }

    // Tells only that the slot is filled, not by which item; that is enough where the player
    // starts without any.
    static bool IsShieldWorn() {
        return EquipSlotsController::inst->CheckSlotNotEmpty(EquipSlotType::SHIELD);
    }
};

// The restart comes before anything is bought, so the lesson has to start afresh from the saved
// state and still lead through to play.
TEST_F(LootBoxesTest, TheFirstLessonSellsTheShieldAndReturnsToPlay) {
    Play("set s_id008 int 2\n set s_id010 int 100\n wait 1\n tap tabLootBoxes\n wait 2");
    driver.Restart();
    driver.Wait(1);
    ASSERT_TRUE(TutorialController::inst->lootboxTutorialActive()) << "it begins again";

    TapAndSettle("tabLootBoxes");
    for (const char* box : {"greenBox", "blueBox", "redBox"}) {
        EXPECT_TRUE(Scene::Root().FindDescendant(box)->IsActive()) << box;
    }
    TapAndSettle("buyFirstBox");
    // The script gave exactly the price of the lesson's box, 100, so nothing may be left.
    EXPECT_EQ(Prefs::golda, 0);
    EXPECT_EQ(Prefs::GetGuaranteeStepsLeftForLBtype(SIMPLE), -1);
    EXPECT_FALSE(driver.Sees("lootOk"));

    // With no lootOk on the screen, the card itself is the way on. The last command waits for the
    // fight's caption, so the shield is checked once play has resumed.
    Play("tap lootCard\n wait 1\n tap 开始\n until 战斗！");
    EXPECT_TRUE(IsShieldWorn());
}

TEST_F(LootBoxesTest, QuittingAsTheFirstBoxOpensKeepsTheShieldAndEndsTheLesson) {
    Play("set s_id008 int 2\n set s_id010 int 200\n wait 1");
    TapAndSettle("tabLootBoxes");
    driver.Tap("buyFirstBox");
    // There is deliberately no settling between the tap and the restart: the game goes down while
    // the box is still opening, so the item must have been saved at the purchase and not at the
    // end of the show.
    driver.Restart();
    Play("wait 1\n tap 开始");
    // From 200 one price of 100 is gone, so the restart has neither given the money back nor
    // charged for a second box.
    EXPECT_EQ(Prefs::golda, 100);
    EXPECT_EQ(Items().size(), 1);
    EXPECT_TRUE(IsShieldWorn());
}

TEST_F(LootBoxesTest, TheSecondLessonSellsTheGunForCores) {
    Play("set s_id008 int 3\n set s_id02t int 1\n set s_id02iap int 1\n set s_id011cor int 75\n wait 1");
    TapAndSettle("tabLootBoxes");
    EXPECT_EQ(ShownKind(), ADVANCED);
    TapAndSettle("buySecondBox");
    Play("tap lootCard\n wait 2");
    // 75 less the 50 that one ADVANCED box costs.
    EXPECT_EQ(Prefs::cores, 25);
    ASSERT_EQ(Items().size(), 1);
    EXPECT_EQ(Items()[0]->Kind(), EquipType::WEAPON_GUN);
    EXPECT_EQ(Items()[0]->currRarityLevel(), 2);
    EXPECT_TRUE(Items()[0]->SelectedSlot());
    // Tapping the card has closed the whole screen, without lootOk or a change of tab.
    EXPECT_TRUE(Menu().flowChecker().IsOff());
}

TEST_F(LootBoxesTest, BuyingTenOpensOneAndOpenAllBringsTheAnnouncedItem) {
    Begin(100);
    TapAndSettle("tabLootBoxes");
    // Taken before the purchase, because once the guarantee has paid this item it announces
    // another.
    const EquipItem& announced = LootBoxSM_buySimple::inst->lootGuaranteeItem()->guarantItem();
    TapAndSettle("buyMany");
    EXPECT_EQ(Prefs::cores, 0);
    EXPECT_TRUE(driver.Sees("nextBox") && driver.Sees("x10"));

    TapAndSettle("openAllBoxes");
    EXPECT_TRUE(driver.Sees("lootList") && driver.Sees("lootOk"));
    EXPECT_EQ(Boxes(SIMPLE), 0);
    EXPECT_EQ(Prefs::GetGuaranteeStepsLeftForLBtype(SIMPLE), 9);
    // Compared by name and rarity level, not by address, since the looted copy need not be the
    // object that was announced.
    EXPECT_TRUE(std::ranges::any_of(Items(), [&](const EquipItem* item) {
        return item->Name() == announced.Name() && item->currRarityLevel() == 2;
    }));

    TapAndSettle("equipLoot");
    Play("tap restoreList\n wait 0.3");
    TapAndSettle("removeLoot");
    // Whatever equipLoot has put on must be off again, so no item at all may still point to a
    // slot.
    EXPECT_TRUE(
        std::ranges::none_of(Items(), [](const EquipItem* item) { return bool(item->SelectedSlot()); }));
    TapAndSettle("lootOk");
    EXPECT_TRUE(driver.Sees("buyMany"));
}

TEST_F(LootBoxesTest, OwnedBoxesOpenOneByOneFromTheBestKindDown) {
    Begin(0, "set sid_43505_0 int 1\n set sid_43505_2 int 3");
    TapAndSettle("tabLootBoxes");
    // Owned boxes decide which kind the screen opens on, and the better kind comes first although
    // a SIMPLE box is owned too.
    EXPECT_EQ(ShownKind(), ULTRA);
    EXPECT_TRUE(driver.Sees("x3"));
    TapAndSettle("openBox");
    TapAndSettle("nextBox");
    // Two of the three boxes have been opened here. With a single one left, opening all would be
    // the same as opening the next, so neither that button nor the count is shown.
    EXPECT_FALSE(driver.Sees("openAllBoxes") || driver.Sees("boxesOwned"));
    TapAndSettle("nextBox");
    EXPECT_EQ(Items().size(), 3);

    TapAndSettle("lootOk");
    // No ADVANCED box is owned, so the screen passes over that kind.
    EXPECT_EQ(ShownKind(), SIMPLE);
    TapAndSettle("openBox");
    EXPECT_FALSE(Menu().HasLootboxes());
}

TEST_F(LootBoxesTest, ADamagedCountOfBillionsOpensAFewHundredAndEnds) {
    // INT_MAX is the largest count that the preference can hold, so any sum that adds to it would
    // overflow.
    Begin(0, fmt::format("set sid_43505_0 int {}", INT_MAX));
    TapAndSettle("tabLootBoxes");
    TapAndSettle("openBox");
    TapAndSettle("openAllBoxes");
    EXPECT_TRUE(driver.Sees("lootList") && driver.Sees("lootOk"));
    EXPECT_EQ(Boxes(SIMPLE), 0);
    // A SIMPLE box may hold cards in place of an item, so the number of items varies and is only
    // bounded: above 100 many boxes were really opened, below 999 the billions were cut short. The
    // count itself must still drop to 0.
    EXPECT_THAT(Items().size(), testing::AllOf(testing::Gt(100), testing::Lt(999)));
    TapAndSettle("lootOk");
}

TEST_F(LootBoxesTest, OnlyAWatchedVideoPaysAndStartsTheCooldown) {
    Begin(50);
    TapAndSettle("tabLootBoxes");
    Play("video skip\n tap freeBoxes\n wait 0.5\n tap buyMany\n wait 0.5");
    EXPECT_EQ(Prefs::cores, 50) << "too few for ten";
    // None of the three counts can be negative, so a sum of 0 means that each of them is 0.
    EXPECT_EQ(Boxes(SIMPLE) + Cards() + Items().size(), 0);

    driver.Restart();
    driver.Wait(1);
    TapAndSettle("tabLootBoxes");
    Play("video watch\n tap freeBoxes\n wait 3.5");
    Settle();
    EXPECT_EQ(Boxes(SIMPLE), 2);
    TapAndSettle("openAllBoxes");
    TapAndSettle("lootOk");
    EXPECT_TRUE(driver.Sees("simpleModule/countdown"));

    Play("tap tabMissions\n wait 1");
    TapAndSettle("tabLootBoxes");
    // The 50 cores are still there and are just the price of one ADVANCED box, while the free
    // SIMPLE boxes are cooling down.
    EXPECT_EQ(ShownKind(), ADVANCED) << "the best that the cores can buy";
}

// A card that the pools have let go of waits in the list's junkyard until a screen that may have shown it
// has closed; the loot-box screen is one.
TEST_F(LootBoxesTest, ClosingTheScreenDestroysTheCardsLetGo) {
    Begin(0);
    // The Ref serves as a watch: it has to turn false once the item is destroyed, so it must not
    // keep the item alive itself.
    const Ref<EquipItem> consumed = &LootItem(0);
    TapAndSettle("tabLootBoxes");
    EquipTypePoolsController::inst->RemoveItem(*consumed);
    driver.Wait(0.5f);
    ASSERT_TRUE(consumed) << "not while the screen is open";

    // Changing the tab closes the screen, and the second that follows gives it time to close
    // fully, which is when the junkyard is emptied.
    Play("tap tabMissions\n wait 1");
    EXPECT_FALSE(consumed);
}

// The streak crosses the card once it has popped in and then every 2.83 s, the glow breathes and rocks
// meanwhile, and all of it stops when the card has gone.
TEST_F(LootBoxesTest, ACardGleamsAndBreathesOnlyOnceItIsIn) {
    Begin(0, "set sid_43505_0 int 1");
    TapAndSettle("tabLootBoxes");
    // A plain tap, because settling would wait until the card is in and miss its arrival.
    driver.Tap("openBox");
    const Node& slot = *Scene::Root().FindDescendant("lootSlot0");
    const CollectedLootHolder& card = slot.Require<CollectedLootHolder>();
    const Node& streak = *slot.FindDescendant("streak");
    const Node& glow = *slot.FindDescendant("glow");
    driver.WaitUntil([&] { return card.flowChecker().IsShowing() && slot.IsActive(); }, "the card to pop in");
    driver.Wait(0.2f);
    // Makes sure that the 0.2 s did not outlast the arrival; otherwise the next check would say
    // nothing about it.
    ASSERT_TRUE(card.flowChecker().IsShowing());
    EXPECT_EQ(streak.AnchoredPosition().x, -180) << "not while it pops in";

    driver.WaitUntil([&] { return card.flowChecker().IsOn(); }, "the card to be in");
    std::vector<std::pair<float, float>> crossings; // When the streak was under way, and where.
    // Both start outside the range of 0.97 to 1.03 that the glow may take, so the first frame
    // replaces them.
    float smallest = 2;
    float largest = 0;
    float leftmost = 0;
    float rightmost = 0;
    // 3.2 s take in the second crossing at 2.83 s but end well before a third at 5.66 s.
    for (float time = 0; time < 3.2f; time += 1.0f / 60) {
        driver.Step();
        const float x = streak.AnchoredPosition().x;
        // The streak rests at -180 and ends at 180, so strict bounds keep only the frames in which
        // it is under way.
        if (x > -180 && x < 180) {
            crossings.emplace_back(time, x);
        }
        smallest = std::min(smallest, glow.LocalScale().x);
        largest = std::max(largest, glow.LocalScale().x);
        // The glow leans to both sides of zero, so the angle needs its sign: 5 degrees the other
        // way must count as -5, not as 355.
        leftmost = std::min(leftmost, SignedAngle(glow.LocalAngles().z));
        rightmost = std::max(rightmost, SignedAngle(glow.LocalAngles().z));
    }
    ASSERT_FALSE(crossings.empty());
    EXPECT_LT(crossings.front().first, 0.1f) << "it sets off at once";
    // The first crossing is over within half a second, so the first sample after that belongs to
    // the second one.
    const auto second = std::ranges::find_if(crossings, [](const auto& at) { return at.first > 0.5f; });
    ASSERT_NE(second, crossings.end()) << "it crosses again";
    EXPECT_NEAR(second->first, 2.83f, 0.1f);
    EXPECT_GE(smallest, 0.97f - 1e-4f);
    EXPECT_LE(largest, 1.03f + 1e-4f);
    // The bounds above would also hold for a glow that stands still. Of the 0.06 between them,
    // more than 0.04 must really be used.
    EXPECT_GT(largest - smallest, 0.04f);
    EXPECT_GE(leftmost, -5 - 1e-3f);
    EXPECT_LE(rightmost, 5 + 1e-3f);
    EXPECT_GT(rightmost - leftmost, 6);

    TapAndSettle("lootOk");
    const Vec3 resting = glow.LocalScale();
    const float restingX = streak.AnchoredPosition().x;
    // Longer than the 2.83 s from one streak to the next, so an animation that was still running
    // would have moved on.
    driver.Wait(3);
    EXPECT_EQ(glow.LocalScale(), resting);
    EXPECT_EQ(streak.AnchoredPosition().x, restingX);
}

// From the moment that the banner is asked in, its star turns to and fro over 5 s and its count swells by
// 0.14 over 0.8 s; its promise bounces only once the banner has been in for 1.5 s; the chances' ray sets off
// when the chances are in. All of them are still once the box's description has gone.
TEST_F(LootBoxesTest, TheBannerAndTheChancesStirOnlyFromTheirMoments) {
    Begin(0);
    driver.Tap("tabLootBoxes");
    const Node& banner = *Scene::Root().FindDescendant("guaranteeBanner");
    const Node& star = *banner.FindDescendant("star");
    const Node& count = *banner.FindDescendant("boxesLeft");
    const Node& promise = *banner.FindDescendant("promise");
    const Node& description = Menu().currBuyModule()->lootboxDescription->Owner();
    const Node& chances = *description.FindDescendant("chances");
    const Node& ray = *description.FindDescendant("chancesRay");
    const float promiseY = promise.AnchoredPosition().y;

    // Each moment in seconds from the first frame of the description, or -1 while it has not come.
    struct Moments {
        double chancesIn = -1, rayOff = -1, rayAcross = -1, asked = -1, bannerIn = -1, bounced = -1;
    } at;
    // Keeps the first time that a condition holds: once a moment is no longer negative, later
    // frames leave it alone.
    const auto mark = [](double& moment, bool now, double time) {
        if (moment < 0 && now) {
            moment = time;
        }
    };
    driver.WaitUntil([&] { return description.IsActive(); }, "the description");
    const double start = Time::Now();
    while (Time::Now() - start < 3) {
        driver.Step();
        const double time = Time::Now() - start;
        mark(at.chancesIn, chances.LocalScale().x == 1, time);
        mark(at.rayOff, ray.AnchoredPosition().x != -170, time);
        mark(at.rayAcross, ray.AnchoredPosition().x == 170, time);
        mark(at.asked, banner.IsActive(), time);
        // This reads the moment that the line above may have just set, so the order matters. The
        // frame of the asking itself does not count, as the banner's scale may not have been
        // brought down yet.
        mark(at.bannerIn, at.asked >= 0 && time > at.asked && banner.LocalScale().x == 1, time);
        mark(at.bounced, promise.AnchoredPosition().y != promiseY, time);
        const double sinceAsked = time - at.asked;
        // Half a frame to either side picks out the one frame nearest to 0.4 s. That is the middle
        // of the 0.8 s swell, where half of the 0.14 has been added: 1 + 0.07 = 1.07.
        if (at.asked >= 0 && std::abs(sinceAsked - 0.4) < 0.5 / 60) {
            EXPECT_NEAR(count.LocalScale().x, 1.07f, 0.01f);
        }
        // A quarter of the star's 5 s, where it has turned by 45 degrees.
        if (at.asked >= 0 && std::abs(sinceAsked - 1.25) < 0.5 / 60) {
            EXPECT_NEAR(star.LocalAngles().z, 45, 2);
        }
        EXPECT_LE(promise.AnchoredPosition().y, promiseY + 4.2f);
    }
    constexpr double FRAME = 1.0 / 60;
    ASSERT_GT(at.chancesIn, 0);
    // Allows for the ray setting off in the very frame in which the chances are in, or up to two
    // frames later.
    EXPECT_NEAR(at.rayOff, at.chancesIn + FRAME, FRAME + 1e-4)
        << "not before the chances are in, then at once";
    EXPECT_NEAR(at.rayAcross, at.chancesIn + 0.55, 1.5 * FRAME);
    ASSERT_GT(at.bannerIn, 0);
    EXPECT_NEAR(at.bounced, at.bannerIn + 1.5, 1.5 * FRAME)
        << "the promise rests for 1.5 s once the banner is in";

    // The next box's description brings the banner back after a while.
    driver.Tap("rightArrow");
    driver.WaitUntil([&] { return !description.IsActive() && !banner.IsActive(); }, "the description to go");
    const float angle = star.LocalAngles().z;
    const float size = count.LocalScale().x;
    const float rayAt = ray.AnchoredPosition().x;
    int stillFrames = 0;
    // The banner returns with the next box, so its parts are compared only until then, and for 60
    // frames at most.
    for (driver.Step(); !banner.IsActive() && stillFrames < 60; driver.Step()) {
        EXPECT_EQ(star.LocalAngles().z, angle);
        EXPECT_EQ(count.LocalScale().x, size);
        ++stillFrames;
    }
    // Guards against a banner that comes back at once, which would leave the loop above with
    // hardly anything to compare.
    EXPECT_GE(stillFrames, 3);
    // The ray belongs to the description that has gone, not to the banner, so it can be watched
    // for longer.
    driver.Wait(2);
    EXPECT_EQ(ray.AnchoredPosition().x, rayAt);
}

// From the moment that the green box's module shows, its video button stirs in rounds of 3 s: its box hops,
// its label swells and a ray crosses it from one side to the other. Once the button has gone, all is still.
TEST_F(LootBoxesTest, TheFreeBoxesButtonStirsFromItsShowUpUntilItHasGone) {
    Begin(0);
    driver.Tap("tabLootBoxes");
    ASSERT_EQ(ShownKind(), SIMPLE);
    const Node& module = LootBoxSM_buySimple::inst->Owner();
    const Node& button = *module.FindDescendant("freeBoxes");
    const Node* picture = module.FindDescendant("prize")->FindDescendant("picture");
    ASSERT_TRUE(picture);
    const Node& box = *picture;
    const Node& label = *module.FindDescendant("caption");
    const Node& ray = *module.FindDescendant("streak");
    // The defaulted comparison is exact in every part, which suits the checks for stillness; the
    // repeated rounds are compared with a tolerance instead.
    struct Pose {
        Vec2 box;
        Vec3 label;
        Vec2 ray;
        bool operator==(const Pose&) const = default;
    };
    const auto pose = [&] {
        return Pose{box.AnchoredPosition(), label.LocalScale(), ray.AnchoredPosition()};
    };
    // Taken right after the tap, while the module is still hidden, so it is the pose from which
    // all the motion is measured.
    const Pose rest = pose();
    int waited = 0;
    for (; !module.IsActive(); ++waited) {
        ASSERT_EQ(pose(), rest) << "not before the module shows";
        driver.Step();
    }
    EXPECT_GE(waited, 20) << "the module waits for the camera";

    // 3 s at 60 frames a second.
    constexpr int ROUND = 180;
    std::vector<Pose> poses;
    // Three and a half rounds, 630 frames, with starts near 0, 180, 360 and 540. The extra half
    // makes sure that the fourth start is caught even if it comes a frame late. Each pose is
    // stored before the step, so the first one is from the frame in which the module showed up.
    for (int frame = 0; frame < 3 * ROUND + ROUND / 2; ++frame, driver.Step()) {
        poses.push_back(pose());
    }
    // Each round begins as the ray, having crossed, sets off again from its side.
    std::vector<size_t> rounds{0};
    for (size_t frame = 1; frame < poses.size(); ++frame) {
        if (poses[frame].ray.x < poses[frame - 1].ray.x) {
            rounds.push_back(frame);
        }
    }
    ASSERT_EQ(rounds.size(), 4);
    EXPECT_GT(poses.front().ray.x, rest.ray.x) << "it sets off with the module";
    EXPECT_LT(poses.front().ray.x, rest.ray.x + 10);
    // Rounds 1 and 2 are whole and are compared with round 0; the fourth is cut short.
    for (size_t round = 1; round < 3; ++round) {
        EXPECT_NEAR(rounds[round] - rounds[round - 1], ROUND, 1);
        // Leaves out the last frame, since a round may be one frame shorter than 180 and that
        // frame would then belong to the next.
        for (size_t frame = 0; frame + 1 < ROUND; ++frame) {
            const Pose& now = poses[rounds[round] + frame];
            const Pose& first = poses[frame];
            EXPECT_EQ(now.box.x, rest.box.x);
            EXPECT_EQ(now.ray.y, rest.ray.y);
            EXPECT_NEAR(now.box.y, first.box.y, 1e-3f) << "frame " << frame;
            EXPECT_NEAR(now.label.x, first.label.x, 1e-4f) << "frame " << frame;
            EXPECT_NEAR(now.ray.x, first.ray.x, 1e-3f) << "frame " << frame;
        }
    }
    const auto [lowest, highest] = std::ranges::minmax(poses, {}, [](const Pose& at) { return at.box.y; });
    EXPECT_GT(highest.box.y - lowest.box.y, 5);
    const auto [thinnest, widest] = std::ranges::minmax(poses, {}, [](const Pose& at) { return at.label.x; });
    // A Vec3 made from one number has it on all three axes, so equality means that the label keeps
    // its proportions.
    EXPECT_EQ(thinnest.label, Vec3(thinnest.label.x)) << "evenly";
    EXPECT_EQ(widest.label, Vec3(widest.label.x));
    EXPECT_GT(widest.label.x, 1.05f);
    const float across = std::ranges::max(poses, {}, [](const Pose& at) { return at.ray.x; }).ray.x;
    EXPECT_NEAR(across, -rest.ray.x, 1e-3f) << "as far the other way";

    Settle();
    driver.Tap("rightArrow");
    driver.WaitUntil([&] { return button.LocalScale().x == 0; }, "the video button to go");
    const Pose gone = pose();
    // Two whole rounds, so a motion that went on at any point of its round would be seen.
    for (int frame = 0; frame < 2 * ROUND; ++frame) {
        driver.Step();
        ASSERT_EQ(pose(), gone) << "frame " << frame;
    }
    EXPECT_FALSE(module.IsActive());
}

// A box that lands rattles the main button of a module that is not off, and of no other: the green box's
// video button, not its buttons for cores.
TEST_F(LootBoxesTest, ALandingRattlesOnlyAModuleThatIsNotOff) {
    Begin(0);
    TapAndSettle("tabLootBoxes");
    ASSERT_EQ(ShownKind(), SIMPLE);
    const LootBoxSM_buyUltra& off = *LootBoxSM_buyUltra::inst;
    ASSERT_TRUE(off.flowChecker().IsOff());
    const Node& module = LootBoxSM_buySimple::inst->Owner();
    const Node& shown = *module.FindDescendant("freeBoxes");
    const Node& hidden = *off.Owner().FindDescendant("block");
    // The menu is told of the landing as the game would tell it; the next call goes straight to
    // the module that is off, which must ignore it by itself.
    Menu().OnLootBoxTouchesFloor();
    LootBoxSM_buyUltra::inst->OnLootBoxTouchesFloor();
    float widest = 0;
    for (int frame = 0; frame < 30; ++frame) {
        driver.Step();
        widest = std::max(widest, std::abs(SignedAngle(shown.LocalAngles().z)));
        ASSERT_EQ(hidden.LocalAngles(), Vec3(0));
        for (const char* still : {"buyOne", "buyMany"}) {
            // The two buttons for cores must turn no further than the module that holds them,
            // hence the comparison in the world.
            ASSERT_EQ(module.FindDescendant(still)->Rotation(), module.Rotation()) << still;
        }
    }
    EXPECT_GT(widest, 3);
    EXPECT_EQ(shown.LocalAngles(), Vec3(0)) << "and comes to rest";
}

// The green box's video button stands lower without a banner, and so, by more, do its buttons for cores. On
// the way out the video button sinks and shrinks while the two for cores slide back out to the sides,
// keeping their size.
TEST_F(LootBoxesTest, TheGreenBoxsButtonsStandByTheBannerAndLeaveTheirOwnWays) {
    struct Layout {
        bool noAds;
        float videoY; // Anchored.
        float coresY; // In the world.
    };
    // The layout with the banner has to come first: the preference set for the second one stays
    // set, and the restart after it lets the game start with it.
    for (const Layout layout : {Layout{false, -208, 7.26852f}, Layout{true, -244, 6.76852f}}) {
        if (layout.noAds) {
            Preferences::SetInt("s_id893", 1);
            driver.Restart();
            driver.Wait(1);
        } else {
            Begin(0);
        }
        TapAndSettle("tabLootBoxes");
        ASSERT_EQ(ShownKind(), SIMPLE);
        const Node& module = LootBoxSM_buySimple::inst->Owner();
        const Node& video = *module.FindDescendant("freeBoxes");
        const Node& one = *module.FindDescendant("buyOne");
        const Node& many = *module.FindDescendant("buyMany");
        EXPECT_EQ(video.AnchoredPosition(), Vec2(0, layout.videoY)) << layout.noAds;
        EXPECT_EQ(video.LocalScale(), Vec3(1));
        for (const Node* button : {&one, &many}) {
            EXPECT_NEAR(button->Position().y, layout.coresY, 1e-4f) << layout.noAds;
        }
        EXPECT_LT(one.Position().x, video.Position().x);
        // The two buttons stand at equal distances on either side of the video button.
        EXPECT_NEAR(many.Position().x - video.Position().x, video.Position().x - one.Position().x, 1e-4f);

        const Vec3 oneAt = one.Position();
        const Vec3 manyAt = many.Position();
        driver.Tap("rightArrow");
        float lowest = video.AnchoredPosition().y;
        // Relies on the tap having begun the hiding already. If the loop did not run, the checks
        // of the distances after it would fail.
        while (LootBoxSM_buySimple::inst->flowChecker().IsHiding()) {
            driver.Step();
            lowest = std::min(lowest, video.AnchoredPosition().y);
            EXPECT_LE(one.Position().x, oneAt.x);
            EXPECT_GE(many.Position().x, manyAt.x);
            for (const Node* button : {&one, &many}) {
                // Straight back towards where it came from.
                const float from = module.FindDescendant("hiddenLeft")->Position().y;
                // The height must stay between the hiding place and the standing place, whichever
                // is higher, so a button may not swing above or below on its way.
                ASSERT_GE(button->Position().y, std::min(from, layout.coresY) - 1e-4f);
                ASSERT_LE(button->Position().y, std::max(from, layout.coresY) + 1e-4f);
                // The first vector of the world matrix carries the scale along x, so a button that
                // shrank would differ from its module here.
                ASSERT_EQ(Vec3(button->WorldMatrix()[0]), Vec3(module.WorldMatrix()[0])) << "its size";
            }
        }
        EXPECT_NEAR(lowest, -600, 1e-3f);
        EXPECT_LT(one.Position().x, oneAt.x - 3);
        EXPECT_GT(many.Position().x, manyAt.x + 3);
    }
}

TEST_F(LootBoxesTest, SwipesAndArrowsGoRoundTheBoxesButNotWhileTheyFall) {
    Begin(0, "set sid_43505_2 int 1");
    // The green box has landed by now, and the red one, which the screen waits for, has not.
    Play("tap tabLootBoxes\n wait 1.22\n tap rightArrow");
    Settle();
    // One owned ULTRA box opens the screen on that kind. Had the early tap counted, the arrow
    // would have gone round to SIMPLE, as it does below.
    EXPECT_EQ(ShownKind(), ULTRA);

    TapAndSettle("rightArrow");
    EXPECT_EQ(ShownKind(), SIMPLE);
    // A drag to the left brings the next box, as the right arrow does. The closing tap on the same
    // area has no drag in it and must change nothing.
    Play("press boxSwipe\n drag -120 0\n release\n wait 0.6\n tap boxSwipe");
    EXPECT_EQ(ShownKind(), ADVANCED);
    TapAndSettle("leftArrow");
    EXPECT_EQ(ShownKind(), SIMPLE);
}

TEST_F(LootBoxesTest, EachPanelPromisesWhatItsTablesHold) {
    using Table = std::span<const LootChance>;
    // Pairs the table that gives the items with the one that gives the cards. A SIMPLE box draws
    // both from a single table, the other two have a table of extras.
    const std::pair<Table, Table> itemsAndCards[] = {{loot_tables::SIMPLE, loot_tables::SIMPLE},
                                                     {loot_tables::ADVANCED, loot_tables::ADVANCED_EXTRA},
                                                     {loot_tables::ULTRA, loot_tables::ULTRA_EXTRA}};
    // The shares are fractions of 1 despite the field's name: 0.125 becomes "12.5%".
    const auto percent = [](float share) { return fmt::format("{:.3g}%", share * 100); };
    Begin(0);
    TapAndSettle("tabLootBoxes");
    for (const auto& [items, cards] : itemsAndCards) {
        std::vector<std::string> promised;
        // The first four rows are the ones that the panel lists for items, so each table needs at
        // least four, and in the panel's order.
        for (const LootChance& row : items.first(4)) {
            promised.push_back(percent(row.chancePercent));
        }
        float cardShare = 0;
        for (const LootChance& row : cards) {
            cardShare += row.cards > 0 ? row.chancePercent : 0;
        }
        promised.push_back(percent(cardShare));

        driver.Wait(0.6f);
        std::vector<std::string> shown = driver.Texts();
        // Every text that ends in a percent sign is kept in the order found, so a stray percentage
        // elsewhere on the screen would fail the comparison.
        std::erase_if(shown, [](const std::string& text) { return !text.ends_with('%'); });
        EXPECT_EQ(shown, promised);
        TapAndSettle("rightArrow");
    }
}

TEST_F(LootBoxesTest, TheGuaranteePaysEveryTenthBoxAndOutlivesARestart) {
    Begin(0, "set sid_43622_2 int 3\n set sid_43733_2 int 4");
    std::vector<int> paidAt;
    for (int box = 1; box <= 25; ++box) {
        // Between the payments at boxes 3 and 13, so the count has to come back from the save for
        // the second to fall due on time.
        if (box == 8) {
            driver.Restart();
        }
        // Read before each box, because a payment replaces the announced item. The module is
        // fetched through inst each time as well, so no pointer outlives the restart.
        const int announced = Prefs::GetGuaranteeItemIDforLBtype(ULTRA);
        // The result is empty for a box that owes nothing, so the body runs only when the
        // guarantee pays.
        for (const Loot& loot : LootBoxSM_buyUltra::inst->lootGuaranteeItem()->TryGetGuarantee()) {
            paidAt.push_back(box);
            EXPECT_EQ(loot.lootedItem->GetUniqueID(), announced);
            EXPECT_EQ(loot.lootedItem->currRarityLevel(), 4);
            EXPECT_EQ(loot.lootedItem->currUpgradeLevel(), 1);
        }
    }
    EXPECT_THAT(paidAt, testing::ElementsAre(3, 13, 23));
}

TEST_F(LootBoxesTest, CardsSpreadOverKindsUntilOneRepeatsAndAreAllSaved) {
    Begin(0);
    std::set<size_t> lengths;
    for (int draw = 1; draw <= 100; ++draw) {
        const std::vector<Loot> loot = UpgradeCardsController::inst->GenerateLoot(5);
        lengths.insert(loot.size());
        const auto piles = std::ranges::count_if(loot, [](const Loot& cards) { return cards.quantity > 1; });
        ASSERT_EQ(piles, 1);
        // One pile holds all the repeats and the other kinds have one card each. Four kinds give 2
        // + 1 + 1 + 1: the largest, 2, plus 4 - 1 others makes 5.
        ASSERT_EQ(std::ranges::max(loot, {}, &Loot::quantity).quantity + loot.size() - 1, 5);
        // The saved total grows by 5 with each draw, so no pile may be lost or saved twice.
        ASSERT_EQ(Cards(), 5 * draw);
    }
    // Five kinds would need five single cards with no repeat, which may not happen. All the other
    // lengths must turn up within the 100 draws.
    EXPECT_THAT(lengths, testing::ElementsAre(1, 2, 3, 4));
}

// It buys only the two better boxes, each of which holds exactly one item.
TEST_F(LootBoxesTest, NoFlurryOfTapsLosesAnItemOrJamsTheScreen) {
    constexpr int CORES = 100'000;
    constexpr int GIVEN = 6;
    // Half of the given boxes are of each kind, so GIVEN has to be even for the balance below to
    // hold.
    Begin(CORES, fmt::format("set sid_43505_1 int {0}\n set sid_43505_2 int {0}\n video none", GIVEN / 2));
    const std::vector<std::string> targets{"advancedModule/buyOne",
                                           "ultraModule/buyOne",
                                           "openBox",
                                           "nextBox",
                                           "openAllBoxes",
                                           "lootOk",
                                           "lootCard",
                                           "equipLoot",
                                           "removeLoot",
                                           "restoreList",
                                           "leftArrow",
                                           "rightArrow",
                                           "guaranteeButton",
                                           "tabLootBoxes",
                                           "tabMissions"};
    tools::Bot bot(driver);
    // A fixed seed, so a failure comes back at the same tap.
    RandomStream dice(3);
    int bought = 0;
    for (int tap = 0; tap < 2500; ++tap) {
        const int before = Prefs::cores;
        // The upper bound has to be exclusive, since size() is one past the last index.
        bot.TryTap(targets[dice.Range(0, static_cast<int>(targets.size()))]);
        // From no frame at all to three, so some taps land in the same frame as the one before.
        driver.Step(dice.Range(0, 4));
        bought += Prefs::cores < before ? 1 : 0;
        // Opening a box turns it into one item and leaves the sum alone; only a purchase raises
        // it. After two purchases it must be 6 + 2 = 8, in whichever state the taps have left the
        // screen.
        ASSERT_EQ(Items().size() + Boxes(ADVANCED) + Boxes(ULTRA), GIVEN + bought) << "after tap " << tap;
    }
    driver.Wait(5);
    EXPECT_TRUE(Menu().CanClick() || Menu().flowChecker().IsOff());
    // Without a few purchases the balance above would have been tested on the given boxes alone.
    EXPECT_GE(bought, 3);

    const size_t owned = Items().size();
    driver.Restart();
    EXPECT_EQ(Items().size(), owned);
}

// At a width, just past the boxes' lesson or long past every lesson, with the robot among the boxes.
class LootBoxesLayoutTest : public LootBoxesTest, public testing::WithParamInterface<std::tuple<int, int>> {
protected:
    // The width has to be known when the game is set up, so it is passed on at construction, where
    // the parameter can already be read.
    LootBoxesLayoutTest() : LootBoxesTest({.screenSize = Vec2(std::get<0>(GetParam()), 1080)}) {}
};

TEST_P(LootBoxesLayoutTest, EveryTextFits) {
    // The second parameter is the value for s_id008. Begin already sets 2, so only higher values
    // need a script of their own, with the same 100 cores to pay for ten boxes later.
    if (const int level = std::get<1>(GetParam()); level > 2) {
        Play(fmt::format("set s_id008 int {}\n set s_id011cor int 100", level));
        driver.Wait(1);
    } else {
        Begin(100);
    }
    // The order matters: three steps to the left show each of the three boxes and end on the first
    // again, where buyMany can be tapped, and openAllBoxes needs the boxes just bought.
    for (const char* target : {"tabLootBoxes", "leftArrow", "leftArrow", "leftArrow", "guaranteeButton",
                               "buyMany", "openAllBoxes"}) {
        TapAndSettle(target);
        driver.Wait(0.5f);
        // Checked after each step, so the message names the tap that brought up the text that does
        // not fit.
        EXPECT_THAT(driver.Misfits(), IsEmpty()) << "after " << target;
    }
}

// Three widths by two levels give six runs.
INSTANTIATE_TEST_SUITE_P(WidthsAndLevels, LootBoxesLayoutTest,
                         testing::Combine(testing::Values(486, 540, 810), testing::Values(2, 25)));

} // namespace
} // namespace game
