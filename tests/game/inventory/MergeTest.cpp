/*
 * Drives the merge panel through scripted taps and direct calls to MergeSystem, then reads the
 * outcome back as the rarities left for a base item. The tests write their copies to the save
 * first, open the inventory or the panel, and let enough time pass for the merge animation.
 * Several restart the game before the final checks, so that what was saved is judged as well as
 * what is on screen.
 */
#include <algorithm>
#include <random>

#include "InventoryFixture.h"
#include "game/flow/tutorial/TutorialController.h"
#include "game/inventory/effects/Plus1effect.h"
#include "game/inventory/effects/UnlockEffect.h"
#include "game/inventory/items/ItemsScrollListController.h"
#include "game/inventory/merge/MergeSystem.h"
#include "playtest/autoplay/Bot.h"

namespace game {
namespace {

using testing::ElementsAre;

class MergeTest : public InventoryFixture {
protected:
    // Saves the copies one at a time and returns their IDs in that order; tests tap the first and
    // use the rest to check what was consumed or left over.
    static std::vector<ItemID> SaveCopies(int baseID, int count, int rarity = 1) {
        std::vector<ItemID> ids;
        ids.reserve(count);
        for (int copy = 0; copy < count; ++copy) {
            ids.push_back(SaveOwned(baseID, rarity));
        }
        return ids;
    }

    void OpenPanel() {
        OpenInventory();
        Play("tap flaskButton\nwait 0.9");
    }

    // The wait outlasts the whole merge, so the rarities can be checked as soon as this returns.
    void Merge() { Play("tap mergePanel/merge\nwait 2.6"); }

    // In items of the first rarity, which no merge may change.
    static int Worth(int baseID) {
        int worth = 0;
        for (const int rarity : Rarities(baseID)) {
            // Three items of one rarity are worth one of the next: 3 + 3 + 3 = 9. Rounding keeps
            // the float power from being cut to a whole number too low.
            worth += RoundToInt(std::pow(3.0f, static_cast<float>(rarity - 1)));
        }
        return worth;
    }
};

// The tapped item is the worn, weaker one, yet the result keeps the ID and level of the first
// level 5 copy, so survival doesn't depend on which card was tapped.
TEST_F(MergeTest, OneTapFillsTheSlotsAndTheBestOfThreeSurvivesOneRarityUp) {
    const ItemID worn = SaveWorn(item::HAMMER, EquipSlotType::HAND_R);
    const ItemID best = SaveAtLevel(item::HAMMER, 5);
    SaveAtLevel(item::HAMMER, 5);
    OpenPanel();
    ExpectSoundLayout();
    TapCard(worn);
    ExpectSoundLayout();

    Play("tap mergePanel/merge\nwait 1.8");
    // At 1.8 seconds the three copies still exist; the merge is over by 2.25, so the items change
    // late in the animation.
    EXPECT_THAT(Rarities(item::HAMMER), ElementsAre(1, 1, 1));
    driver.Wait(0.45f);
    EXPECT_FALSE(MergeSystem::inst->mergeInProgress());
    driver.Wait(0.5f);
    EXPECT_TRUE(driver.Sees("升级"));
    ExpectSoundLayout();
    // The worn hammer was consumed, so its hand slot has to be empty until the result is equipped.
    EXPECT_FALSE(EquipSlotsController::inst->HandSlot(true).NotEmpty());

    driver.Tap("tapToEquip");
    // Read after the merge and compared twice: with the text shown on screen, and with the value
    // computed again after a restart.
    const float damage = Item(best)->GetSpecValue(0);
    EXPECT_TRUE(driver.Sees(EquipmentSpec::FloatToString(damage))) << "the preview promised another value";

    driver.Restart();
    EXPECT_THAT(Rarities(item::HAMMER), ElementsAre(2));
    EXPECT_EQ(Item(best)->currUpgradeLevel(), 5);
    EXPECT_EQ(Item(best)->GetSpecValue(0), damage);
    EXPECT_TRUE(Item(best)->SelectedSlot());
}

TEST_F(MergeTest, AReleasedItemReturnsToTheListAndOnlyItsLikeCanReplaceIt) {
    const ItemID best = SaveAtLevel(item::HAMMER, 9);
    std::vector<ItemID> plain = SaveCopies(item::HAMMER, 3);
    const ItemID rarer = SaveCopies(item::HAMMER, 3, 2).front();
    const ItemID axe = SaveCopies(item::AXE, 3).front();
    OpenPanel();
    TapCard(best);
    // The one that was left in the list comes last.
    std::partition(plain.begin(), plain.end(), [](ItemID id) { return !Item(id)->Owner().IsActive(); });

    // The first tap took best and two plain copies, and the partition put the remaining active
    // card at index 2. With three slots full, a fourth is refused.
    TapCard(plain[2], 0.2f);
    EXPECT_TRUE(driver.Sees("不能合并此物品")) << "a fourth";
    driver.Tap("incoming0/release");
    EXPECT_FALSE(driver.Sees("mergePanel/merge"));
    // The slot just emptied was the one holding best, which is why best stays out of the merge
    // that follows.
    EXPECT_FALSE(MergeSystem::inst->CheckSelectedInMsolt(*Item(best)));

    TapCard(rarer);
    // Even with the unavailable mark taken off the axe, TryToAddItem refuses it.
    Item(axe)->ShowMergeUnavailableMark(false);
    EXPECT_FALSE(MergeSystem::inst->TryToAddItem(*Item(axe)));
    EXPECT_FALSE(MergeSystem::inst->TryToAddItem(*Item(plain[0]))) << "it is in a slot already";
    EXPECT_FALSE(driver.Sees("mergePanel/merge"));

    TapCard(plain[2]);
    Merge();
    // Three plain hammers became one of rarity 2, beside the three rarer ones and the released
    // one. The worth is kept: 4 + 3 * 3 = 13 before, 4 * 3 + 1 = 13 after.
    EXPECT_THAT(Rarities(item::HAMMER), ElementsAre(2, 2, 2, 2, 1));
    EXPECT_EQ(Item(best)->currRarityLevel(), 1);
}

TEST_F(MergeTest, AResultGoesStraightIntoTheNextMergeAndThenTheFlaskLocks) {
    const ItemID plain = SaveCopies(item::AXE, 3, 3).front();
    const ItemID rarer = SaveCopies(item::AXE, 2, 4).front();
    OpenPanel();
    // Two axes of rarity 4 make no group, so their cards are hidden until the first merge yields
    // the third.
    EXPECT_FALSE(Item(rarer)->Owner().IsActive());
    TapCard(plain);
    Merge();
    TapCard(rarer);
    Merge();
    EXPECT_THAT(Rarities(item::AXE), ElementsAre(5));
    EXPECT_TRUE(driver.Sees("卓越+1"));

    // The single axe left can't form a group, so the flask shows its lock once the panel has
    // closed.
    Play("tap flaskButton\nwait 0.8");
    EXPECT_TRUE(driver.Sees("flaskButton/locked"));
    Play("tap cards/item3\nuntil (卓越+1)");
}

TEST_F(MergeTest, NeitherTheFlaskNorATabInterruptsAMerge) {
    const ItemID axe = SaveCopies(item::AXE, 3).front();
    OpenPanel();
    TapCard(axe);
    // The taps come with no wait between them, so they all hit the running merge. One result and a
    // visible mergeOk show that it ran once and the panel stayed open.
    Play(
        "tap mergePanel/merge\ntap mergePanel/merge\ntap flaskButton\ntap mergePanel/reset\ntap "
        "tabMissions\nwait 3");
    EXPECT_THAT(Rarities(item::AXE), ElementsAre(2));
    EXPECT_TRUE(driver.Sees("mergeOk"));
}

TEST_F(MergeTest, LeavingTheTabClosesAPanelThatIsStillOpening) {
    const ItemID axe = SaveCopies(item::AXE, 3).front();
    OpenInventory();
    Play("tap flaskButton\ntap tabMissions");
    OpenInventory();
    // If the interrupted opening had left the panel active, this tap would fill a slot instead of
    // opening the item screen.
    TapCard(axe);
    EXPECT_TRUE(driver.Sees("itemScreen/levelText"));
}

TEST_F(MergeTest, ALockedCopyMakesNoGroup) {
    const std::vector<ItemID> axes = SaveCopies(item::AXE, 3);
    // A paid amount of 0 locks the copy, which leaves two that count, one short of a group.
    Prefs::SetItemID_PaidAmount(axes[1], 0);
    OpenInventory();
    EXPECT_FALSE(MergeSystem::inst->CheckMergeAvailable());
    EXPECT_TRUE(driver.Sees("flaskButton/locked"));
}

TEST_F(MergeTest, TheEffectsOnAConsumedCardOutliveIt) {
    const std::vector<ItemID> axes = SaveCopies(item::AXE, 3);
    OpenPanel();
    TapCard(axes[0]);
    // The effects are fired on the two copies that the merge consumes, while axes[0] survives.
    UnlockEffect::inst->Fire(Item(axes[1])->Owner());
    Plus1effect::inst->Fire_Plus1(Item(axes[2])->Owner());
    Merge();
    Play("tap mergeOk\ntap flaskButton\nwait 0.8\ntap tabMissions\nwait 1");
    ASSERT_EQ(Rarities(item::AXE).size(), 1);
    // An effect destroyed along with its card would leave a null instance here, and the calls
    // below would go through it.
    ASSERT_TRUE(UnlockEffect::inst && Plus1effect::inst);
    UnlockEffect::inst->Fire(Item(axes[0])->Owner());
    Plus1effect::inst->Fire_Plus1(Item(axes[0])->Owner());
    driver.Wait(1);
}

TEST_F(MergeTest, TheTutorialLeadsToOneMergeAndComesBackUntilThen) {
    Preferences::SetInt("s_id008", 8);
    const ItemID axe = SaveCopies(item::AXE, 6).front();
    OpenPanel();
    TapCard(axe);
    driver.Tap("flaskButton");
    EXPECT_TRUE(MergeSystem::inst->flowChecker().IsOn());
    // Quitting 1.5 seconds in comes before the items change, so all six copies and the tutorial
    // are still there after the restart.
    Play("tap mergePanel/merge\nwait 1.5");

    driver.Restart();
    EXPECT_EQ(Rarities(item::AXE).size(), 6);
    ASSERT_TRUE(TutorialController::inst->mergeTutorialActive());
    tools::Bot(driver).PlayUntil([] { return !TutorialController::inst->InMenuTutorialActive(); });
    // Exactly one merge: six copies less three, plus the result, makes four. A second group was
    // available and had to be left alone.
    EXPECT_THAT(Rarities(item::AXE), ElementsAre(2, 1, 1, 1));
    Play("wait 1\ntap mergeOk\ntap mergePanel/close");

    driver.Restart();
    EXPECT_FALSE(TutorialController::inst->InMenuTutorialActive());
}

// Each stat's gain floats up beside its value, for the longest names and values in the catalogue.
TEST_F(MergeTest, ThePreviewsGainsKeepClearOfTheStats) {
    std::vector<ItemID> firsts;
    for (const int rarity : {1, 4}) {
        const std::vector<ItemID> copies = SaveSeasonedModels(rarity, 3);
        // The copies come in runs of three per model, so every third ID is enough to fill the
        // slots for that model.
        for (size_t model = 0; model < copies.size(); model += 3) {
            firsts.push_back(copies[model]);
        }
    }
    OpenPanel();
    for (const ItemID first : firsts) {
        ASSERT_TRUE(MergeSystem::inst->TryToAddItem(*Item(first)));
        driver.Wait(0.15f);
        ExpectSoundLayout();
        // The slots must be emptied before the next model, whose items would be refused beside the
        // ones already in them.
        Play("tap mergePanel/reset\nwait 0.3");
    }
}

TEST_F(MergeTest, RandomTapsLoseNoItem) {
    const std::array models{item::HAMMER, item::BIG_SWORD, item::MINIGUN};
    for (const int baseID : models) {
        SaveCopies(baseID, 10);
    }
    driver.SetVideo(desktop::PublisherSdk::Video::NONE);
    OpenPanel();

    // Where the cards, the flask, the slots and the buttons of the merge panel and the item screen are.
    const std::vector<Vec2> spots{{92, 405},  {181, 405}, {270, 405}, {92, 313},  {58, 522},
                                  {416, 648}, {416, 648}, {100, 648}, {192, 648}, {154, 822},
                                  {478, 922}, {105, 275}, {223, 275}, {474, 580}, {62, 860}};
    std::mt19937 dice(7);
    // Each merge takes three cards and returns one, so 30 cards less 6 * 2 leaves 18. Ten copies
    // allow four merges per model, twelve in all, so the goal is within reach.
    constexpr size_t LEFT_AFTER_SIX_MERGES = 18;
    // Kept as a reference, so that the loop sees the list shrink as merges finish.
    const auto& cards = ItemsScrollListController::inst->siblingItemsList();
    for (int tap = 0; cards.size() > LEFT_AFTER_SIX_MERGES; ++tap) {
        ASSERT_LT(tap, 20'000) << "the taps have stopped leading to merges";
        driver.PressAt(spots[dice() % spots.size()]);
        driver.Release();
        // Zero to seven steps between taps let some of them land in the middle of an animation.
        driver.Step(static_cast<int>(dice() % 8));
    }

    driver.Restart();
    for (const int baseID : models) {
        // Ten copies of rarity 1 are worth 10 however they were merged, for example 9 + 1 after
        // four merges.
        EXPECT_EQ(Worth(baseID), 10);
    }
}

} // namespace
} // namespace game
