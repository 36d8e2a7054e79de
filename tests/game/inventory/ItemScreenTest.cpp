/*
 * Checks the item screen and the rules behind it: what an upgrade costs, which stats it raises,
 * how the screen moves while it does so, and how items are worn, looted and listed. Most tests
 * save items and money first, open the inventory and then reach the screen by a tapped card or by
 * ShowUp. Input goes through the driver, while results are read from Prefs, the live items and the
 * scene's nodes. Several tests step frame by frame, because what they check is the motion itself.
 */
#include "InventoryFixture.h"
#include "game/flow/tutorial/TutorialController.h"
#include "game/inventory/items/EquipItemScreen.h"
#include "game/inventory/items/ItemsScrollListController.h"
#include "game/inventory/items/UpgradeRules.h"
#include "game/menus/shop/IAP_Controller.h"
#include "playtest/autoplay/Bot.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsSupersetOf;

class ItemScreenTest : public InventoryFixture {
protected:
    // A fresh launcher shown on the item screen, with one gun card and `coins`.
    ItemID ShowLauncher(int coins) {
        const ItemID launcher = SaveOwned(item::ROCKET_LAUNCHER);
        SaveMoney(coins, 0);
        // SaveMoney sets the coins and the melee cards alone, so the gun card that a launcher
        // needs is saved separately.
        Prefs::SetUpgradeCardsOfEquipType(EquipType::WEAPON_GUN, 1);
        OpenInventory();
        TapCard(launcher);
        return launcher;
    }
};

TEST(UpgradePriceTest, RisesEveryThirdLevelAndOnlyTheCoinsHaveACeiling) {
    // The level is the one the item has before the upgrade. The cases fit level / 3 + 1 cards,
    // rounded down, and 100 coins for each card up to 1000: level 26 gives 8 + 1 = 9 cards and 900
    // coins, level 30 gives 11 cards but still 1000 coins.
    const std::pair<int, upgrade::Price> cases[] = {{1, {100, 1}},  {2, {100, 1}},    {3, {200, 2}},
                                                    {26, {900, 9}}, {27, {1000, 10}}, {30, {1000, 11}}};
    for (const auto& [level, price] : cases) {
        EXPECT_EQ(upgrade::PriceAt(level), price) << "level " << level;
    }
}

TEST_F(ItemScreenTest, EvenAndOddStatsTakeTurnsUntilOneGroupIsAtItsTop) {
    const ItemID fresh = SaveOwned(item::ROCKET_LAUNCHER);
    const ItemID fastest = SaveOwned(item::ROCKET_LAUNCHER);
    Prefs::SetItemSpecLevel(1, fastest, 40);
    driver.Boot();

    const auto& specs = Item(fresh)->Specs();
    // ShareLevels takes the current level and the number of levels to add, and gives the shares of
    // the even and the odd stats. A step from an odd level goes to the even stats and one from an
    // even level to the odd stats, so four steps from level 2 make 2 and 2.
    EXPECT_THAT(upgrade::ShareLevels(specs, 1, 1), ElementsAre(1, 0));
    EXPECT_THAT(upgrade::ShareLevels(specs, 2, 1), ElementsAre(0, 1));
    EXPECT_THAT(upgrade::ShareLevels(specs, 2, 4), ElementsAre(2, 2));
    // Stat 1 is at its top here, so the odd group can take no more and all three levels go to the
    // even one.
    EXPECT_THAT(upgrade::ShareLevels(Item(fastest)->Specs(), 2, 3), ElementsAre(3, 0));

    // An item created at level 4 has three steps behind it, from levels 1, 2 and 3. They go even,
    // odd, even, which leaves stat 0 at 2 and stat 1 at 1.
    const ItemID looted = EquipTypePoolsController::inst->InstantiateItem(*Item(fresh), 1, 4).TupleID();
    EXPECT_EQ(Prefs::GetItemLevel(looted), 4);
    EXPECT_EQ(Prefs::GetItemSpecLevel(0, looted), 2);
    EXPECT_EQ(Prefs::GetItemSpecLevel(1, looted), 1);
}

// A new item gets the levels above the lowest for nothing, shared out as they would be one by one from its
// own level, and the rows of a closed screen are set to its stats and put away.
TEST_F(ItemScreenTest, ANewItemIsRaisedByTheScreenWithoutAShow) {
    const ItemID first = SaveOwned(item::ROCKET_LAUNCHER);
    const ItemID second = SaveOwned(item::ROCKET_LAUNCHER);
    const ItemID hammer = SaveOwned(item::HAMMER);
    driver.Boot();
    EquipItemScreen& screen = *EquipItemScreen::inst;
    const Node& table = *screen.Owner().FindDescendant("specRows");

    // The last argument is the lowest level, so 4 - 1 = 3 levels are shared out: even, odd, even.
    screen.UpgradeNewItem(*Item(first), 4, 1);
    EXPECT_EQ(Prefs::GetItemLevel(first), 4);
    EXPECT_EQ(Prefs::GetItemSpecLevel(0, first), 2);
    EXPECT_EQ(Prefs::GetItemSpecLevel(1, first), 1);
    for (const Node* row : table.Children()) {
        EXPECT_FALSE(row->IsActive()) << "row " << row->SiblingIndex();
    }
    // The row is inactive but already carries the new item's second stat.
    EXPECT_EQ(table.Child(1).FindDescendant("specName")->Require<Text>().GetText(),
              Item(first)->Specs()[1].specName + " :");

    // With 2 as the lowest level just 4 - 2 = 2 levels reach the stats, one for each group, though
    // the item's own level still becomes 4.
    screen.UpgradeNewItem(*Item(second), 4, 2);
    EXPECT_EQ(Prefs::GetItemLevel(second), 4);
    EXPECT_EQ(Prefs::GetItemSpecLevel(0, second), 1) << "two levels, from level 1";
    EXPECT_EQ(Prefs::GetItemSpecLevel(1, second), 1);

    OpenInventory();
    TapCard(hammer);
    // The screen is now open on the hammer, so raising another item must leave its rows alone.
    screen.UpgradeNewItem(*Item(first), 6, 4);
    EXPECT_TRUE(table.Child(0).IsActive()) << "the open screen keeps the hammer's stats";
    EXPECT_EQ(table.Child(0).FindDescendant("specName")->Require<Text>().GetText(),
              Item(hammer)->Specs()[0].specName + " :");
}

TEST_F(ItemScreenTest, CoinsAndACardBuyALevelAndAVideoBuysTheNext) {
    const ItemID hammer = SaveAtLevel(item::HAMMER, 2);
    SaveMoney(350, 1);
    OpenInventory();
    TapCard(hammer, 0.3f);
    ExpectSoundLayout();

    // At level 2 the price is 100 coins and one card, which leaves 250 coins and no card. The next
    // price is 200 coins and 2 cards, so it is the cards that are missing, and the paid button
    // gives way to the video.
    driver.Tap("itemScreen/upgrade");
    EXPECT_THAT(driver.Texts(), IsSupersetOf({"级别 : 3", "/200", "/2"}));
    EXPECT_EQ(Prefs::golda, 250);
    EXPECT_EQ(UpgradeCardsController::inst->GetUpCardsAmount(EquipType::WEAPON_MEELE), 0);
    EXPECT_FALSE(driver.Sees("itemScreen/upgrade"));

    Play("video skip\ntap upgradeByVideo\nwait 1");
    EXPECT_EQ(Item(hammer)->currUpgradeLevel(), 3);
    Play("video watch\ntap upgradeByVideo\nwait 3.5");
    EXPECT_EQ(Prefs::golda, 250);
    // One upgrade was paid for and one came from the watched video; the skipped video is not
    // counted.
    EXPECT_EQ(Prefs::GetTrackedUpgradesQuantity(), 2);

    // Read before the restart, so that the value worked out from the saved levels can be compared
    // with it.
    const float damage = Item(hammer)->GetSpecValue(0);
    driver.Restart();
    EXPECT_EQ(Item(hammer)->currUpgradeLevel(), 4);
    EXPECT_EQ(Item(hammer)->GetSpecValue(0), damage);
}

// The coins go before the card does, so only the upgrade itself can tell the tab that the next one is out
// of reach.
TEST_F(ItemScreenTest, TheTabsUpgradeBadgeGoesOutWithTheLastUpgradeWithinReach) {
    const ItemID hammer = SaveAtLevel(item::HAMMER, 2);
    SaveMoney(350, 1);
    OpenInventory();
    EXPECT_TRUE(driver.Sees("tabInventory/upgradeBadge"));
    TapCard(hammer, 0.3f);
    Play("tap itemScreen/upgrade\nwait 0.5");
    // Without this the badge could be gone for some other reason than a finished upgrade.
    ASSERT_EQ(Item(hammer)->currUpgradeLevel(), 3);
    EXPECT_FALSE(driver.Sees("tabInventory/upgradeBadge"));
}

TEST_F(ItemScreenTest, SeveralLevelsAtOnceCostOnePriceAndShareOutAsOneByOne) {
    const ItemID launcher = ShowLauncher(150);
    EquipItemScreen& screen = *EquipItemScreen::inst;
    // Adding no levels must neither take the price nor touch the item.
    screen.UpgradeItemLevel(*Item(launcher), 0, false);
    EXPECT_EQ(Item(launcher)->currUpgradeLevel(), 1);
    EXPECT_EQ(Prefs::golda, 150);

    // The price is that of level 1 alone, 100 coins and one card, so 150 coins become 50. Bought
    // one by one, the three levels would cost 100 + 100 + 200 = 400.
    screen.UpgradeItemLevel(*Item(launcher), 3, false);
    driver.Wait(0.1f);
    EXPECT_EQ(Prefs::golda, 50);
    EXPECT_EQ(UpgradeCardsController::inst->GetUpCardsAmount(EquipType::WEAPON_GUN), 0);
    EXPECT_EQ(Prefs::GetItemLevel(launcher), 4);
    EXPECT_EQ(Prefs::GetItemSpecLevel(0, launcher), 2);
    EXPECT_EQ(Prefs::GetItemSpecLevel(1, launcher), 1);
    EXPECT_THAT(driver.Texts(), IsSupersetOf({"+3", "级别 : 4"}));
    EXPECT_EQ(Prefs::GetTrackedUpgradesQuantity(), 0) << "what the buttons sell is what is counted";
}

// The level and the stat that rose with it bounce as one, up and down along the level's curve; the stat that
// did not rise stays still.
TEST_F(ItemScreenTest, AStatThatRoseBouncesWithTheLevel) {
    const ItemID launcher = ShowLauncher(100);
    const Node& table = *Scene::Root().FindDescendant("itemScreen")->FindDescendant("specRows");
    const Node& level = *Scene::Root().FindDescendant("itemScreen")->FindDescendant("levelText");
    // The step from level 1 goes to the even stats, so row 0 rises and row 1 does not.
    const Node& rose = *table.Child(0).FindDescendant("value");
    const Node& still = *table.Child(1).FindDescendant("value");
    driver.Tap("itemScreen/upgrade");
    ASSERT_EQ(Item(launcher)->currUpgradeLevel(), 2);
    float highest = 0;
    float lowest = 2;
    // The step is in the loop's increment, so the frame right after the tap is compared too,
    // before time moves on.
    for (int frame = 0; frame < 40; ++frame, driver.Step()) {
        ASSERT_EQ(rose.LocalScale(), level.LocalScale()) << "frame " << frame;
        ASSERT_EQ(still.LocalScale(), Vec3(1)) << "frame " << frame;
        highest = std::max(highest, level.LocalScale().y);
        lowest = std::min(lowest, level.LocalScale().y);
    }
    EXPECT_GT(highest, 1.5f);
    EXPECT_LT(lowest, 0.85f);
    EXPECT_EQ(level.LocalScale(), Vec3(1));
}

TEST_F(ItemScreenTest, AVideoUpgradesTheItemThatItWasPlayedFor) {
    const ItemID hammer = SaveOwned(item::HAMMER);
    const ItemID axe = SaveOwned(item::AXE);
    OpenInventory();
    TapCard(hammer);
    driver.Tap("upgradeByVideo");
    // The screen turns to the axe while the hammer's video is still running. The reward must
    // follow the item that the video was started for, not the one on show when it ends.
    ASSERT_TRUE(EquipItemScreen::inst->ShowUp(*Item(axe)));
    driver.Wait(3.5f);
    EXPECT_EQ(Item(hammer)->currUpgradeLevel(), 2);
    EXPECT_EQ(Item(axe)->currUpgradeLevel(), 1);
}

TEST_F(ItemScreenTest, AnUpgradesGainsKeepClearOfTheStats) {
    const std::vector<ItemID> items = SaveSeasonedModels(4, 1);
    SaveMoney(1'000'000, 0);
    // This has to follow SaveMoney, which sets the melee cards to 0. The million coins pay for
    // 1000 upgrades even at the highest price.
    for (int kind = 0; kind <= static_cast<int>(EquipType::ARMOUR_BOTTOM); ++kind) {
        Prefs::SetUpgradeCardsOfEquipType(static_cast<EquipType>(kind), 1000);
    }
    OpenInventory();
    for (const ItemID id : items) {
        ASSERT_TRUE(EquipItemScreen::inst->ShowUp(*Item(id)));
        driver.Wait(0.6f);
        // The levels go to the even stats and the odd ones in turn.
        for (int upgrade = 0; upgrade < 2; ++upgrade) {
            // The check comes 0.15 s after the tap, while the gain is still rising past the stats;
            // the longer wait after it lets the gain fade before the next upgrade.
            Play("tap itemScreen/upgrade\nwait 0.15");
            ExpectSoundLayout();
            driver.Wait(0.5f);
        }
        Play("tap itemScreen/close\nwait 0.4");
    }
}

// One row a stat, 23 apart, and the table raised by half of that for each row past the first, so that the
// rows are centred however many there are.
TEST_F(ItemScreenTest, TheStatsStand23ApartAroundTheMiddle) {
    const std::vector<ItemID> items = SaveSeasonedModels(1, 1);
    OpenInventory();
    const Node& table = *Scene::Root().FindDescendant("itemScreen")->FindDescendant("specRows");
    std::set<size_t> counts;
    for (const ItemID id : items) {
        ASSERT_TRUE(EquipItemScreen::inst->ShowUp(*Item(id)));
        driver.Wait(0.4f);
        const size_t shown = Item(id)->Specs().size();
        counts.insert(shown);
        // With three stats the table is raised by 2 * 11.5 = 23, which puts the rows at 23, 0 and
        // -23.
        EXPECT_FLOAT_EQ(table.AnchoredPosition().y, (static_cast<float>(shown) - 1) * 11.5f);
        for (const Node* row : table.Children()) {
            const size_t index = static_cast<size_t>(row->SiblingIndex());
            // Rows beyond the item's stats are hidden but keep their places, so the position is
            // checked for them as well.
            EXPECT_EQ(row->IsActive(), index < shown);
            EXPECT_FLOAT_EQ(row->AnchoredPosition().y, static_cast<float>(index) * -23);
        }
        Play("tap itemScreen/close\nwait 0.4");
    }
    // If all items had the same number of stats, a fixed height would pass the checks above.
    EXPECT_GE(counts.size(), 2U) << "items with different numbers of stats";
}

// The light crosses the portrait 0.1 s after the screen is open, in 0.7 s, and again after each rest of 3 s;
// it is still while the screen opens and once it has closed.
TEST_F(ItemScreenTest, TheRaysSweepOnlyOnceTheScreenIsOpen) {
    const ItemID hammer = SaveOwned(item::HAMMER);
    OpenInventory();
    const Node& screen = EquipItemScreen::inst->Owner();
    const Node& streak = *screen.FindDescendant("gleam")->FindDescendant("streak");
    const Vec3 from = screen.FindDescendant("raysFrom")->LocalPosition();
    const Vec3 to = screen.FindDescendant("raysTo")->LocalPosition();
    ASSERT_TRUE(EquipItemScreen::inst->ShowUp(*Item(hammer)));
    while (!EquipItemScreen::inst->flowChecker().IsOn()) {
        EXPECT_EQ(streak.LocalPosition(), from) << "not while the screen opens";
        driver.Step();
    }
    // Either end counts as rest, so the test does not depend on where the streak waits between two
    // sweeps.
    const auto atRest = [&](Vec3 at) {
        return glm::distance(at, from) < 0.01f || glm::distance(at, to) < 0.01f;
    };
    std::vector<double> setOffs; // Since the screen was open.
    const double open = Time::Now();
    Vec3 last = streak.LocalPosition();
    // The first sweep runs from 0.1 to 0.8 s and the second from 3.8 to 4.5 s, so 4.6 s holds
    // exactly two.
    while (Time::Now() - open < 4.6) {
        driver.Step();
        const Vec3 now = streak.LocalPosition();
        if (atRest(last) && !atRest(now)) {
            setOffs.push_back(Time::Now() - open);
        }
        // The distances to the two ends add up to the distance between them only on the straight
        // line from one to the other, so this catches a streak that strays or overshoots.
        EXPECT_LE(glm::distance(now, from) + glm::distance(now, to), glm::distance(from, to) + 0.01f);
        last = now;
    }
    ASSERT_EQ(setOffs.size(), 2U);
    // A start is noticed on the first frame that shows it, hence a tolerance of just over one
    // frame at 60 a second.
    EXPECT_NEAR(setOffs[0], 0.1, 1.1 / 60);
    EXPECT_NEAR(setOffs[1], 0.1 + 0.7 + 3, 1.1 / 60);

    driver.Step(10);
    Play("tap itemScreen/close\nwait 0.4");
    const Vec3 closedAt = streak.LocalPosition();
    driver.Wait(4);
    EXPECT_EQ(streak.LocalPosition(), closedAt);
}

// Only the video button wobbles, and only while it is offered: by 0.03 of its size and 8° of its picture's
// turn, each way. The seal that the picture stands on, drawn under it, rocks with it.
TEST_F(ItemScreenTest, TheVideoButtonWobblesWhileItIsOffered) {
    const ItemID hammer = SaveOwned(item::HAMMER);
    const ItemID axe = SaveOwned(item::AXE);
    SaveMoney(500, 1);
    OpenInventory();
    const Node& wobble = *EquipItemScreen::inst->Owner().FindDescendant("wobble");
    const Node& icon = *wobble.FindDescendant("icon");
    const Node* picture = icon.FindDescendant("picture");
    const Node* seal = icon.FindDescendant("seal");
    ASSERT_TRUE(picture && seal);
    // Sibling indices can be compared only under one parent; the lower one is drawn first.
    ASSERT_EQ(seal->Parent(), picture->Parent());
    EXPECT_LT(seal->SiblingIndex(), picture->SiblingIndex()) << "under the picture";
    ASSERT_TRUE(EquipItemScreen::inst->ShowUp(*Item(hammer)));
    driver.Wait(0.5f);
    ASSERT_TRUE(driver.Sees("itemScreen/upgrade"));
    for (int frame = 0; frame < 120; ++frame) {
        driver.Step();
        ASSERT_EQ(wobble.LocalScale(), Vec3(1)) << "still beside the button that the cards pay for";
    }

    // The axe takes the one card that was saved, so the video button takes the place of the paid
    // one.
    ASSERT_TRUE(EquipItemScreen::inst->ShowUp(*Item(axe)));
    Play("wait 0.5\ntap itemScreen/upgrade\nwait 0.5");
    ASSERT_TRUE(driver.Sees("upgradeByVideo")) << "the cards are spent";
    float smallest = 2;
    float largest = 0;
    float leftmost = 0;
    float rightmost = 0;
    for (int frame = 0; frame < 120; ++frame) {
        driver.Step();
        smallest = std::min(smallest, wobble.LocalScale().x);
        largest = std::max(largest, wobble.LocalScale().x);
        // As a signed angle a turn to one side is below 0, so the two extremes can be told apart.
        const float turn = SignedAngle(picture->LocalAngles().z);
        leftmost = std::min(leftmost, turn);
        rightmost = std::max(rightmost, turn);
        ASSERT_EQ(seal->LocalAngles(), picture->LocalAngles());
    }
    // The size swings between 1 and 1.03 and does not go below its normal value.
    EXPECT_NEAR(smallest, 1, 0.002f);
    EXPECT_NEAR(largest, 1.03f, 0.002f);
    EXPECT_NEAR(leftmost, -8, 0.3f);
    EXPECT_NEAR(rightmost, 8, 0.3f);
}

TEST_F(ItemScreenTest, TooFewCoinsLeadToTheShopAndCostNothing) {
    const ItemID hammer = SaveOwned(item::HAMMER);
    // One coin short of the 100 that level 1 costs. The card is there, so the coins alone stop the
    // upgrade, and the card must still be there afterwards.
    SaveMoney(99, 1);
    OpenInventory();
    TapCard(hammer);
    Play("tap itemScreen/upgrade\nwait 1");
    EXPECT_EQ(Item(hammer)->currUpgradeLevel(), 1);
    EXPECT_EQ(Prefs::golda, 99);
    EXPECT_TRUE(upgrade::HasCardsFor(*Item(hammer)));
    EXPECT_TRUE(IAP_Controller::inst->flowChecker().IsOn());
}

TEST_F(ItemScreenTest, AWeaponGoesFromHandToHandAndBackIntoTheList) {
    const ItemID axe = SaveOwned(item::AXE);
    OpenInventory();
    const EquipSlotsController& slots = *EquipSlotsController::inst;
    TapCard(axe);

    driver.Tap("wearLeft/equip");
    EXPECT_EQ(slots.HandSlot(false).selectedItem(), Item(axe));
    // An item sits in one slot at a time, so taking it in the right hand empties the left.
    driver.Tap("wearRight/equip");
    EXPECT_EQ(slots.HandSlot(true).selectedItem(), Item(axe));
    EXPECT_FALSE(slots.HandSlot(false).NotEmpty());

    Play("tap itemScreen/close\nwait 0.3");
    EXPECT_FALSE(driver.Sees("cards/item3"));
    // A worn item has no card in the list, so its screen is reached through the slot; taking it
    // off brings the card back.
    Play("tap slotHandR\nwait 0.3\ntap wearRight/remove\ntap itemScreen/close\nwait 0.3");
    EXPECT_FALSE(slots.HandSlot(true).NotEmpty());
    EXPECT_TRUE(driver.Sees("cards/item3"));
}

TEST_F(ItemScreenTest, LootIsSortedInAndTheLastOfALongListCanBeReached) {
    for (int copy = 0; copy < 22; ++copy) {
        SaveOwned(item::AXE);
    }
    driver.Boot();
    // The three are named for their places in the sorted list and looted in the opposite order, so
    // an item that was simply added at the end would fail the checks.
    const EquipItem& last = LootItem(item::MINIGUN);
    const EquipItem& second = LootItem(item::HAMMER);
    const EquipItem& first = LootItem(item::ARMOUR_TOP, 2);
    EXPECT_EQ(first.Owner().SiblingIndex(), 0);
    EXPECT_EQ(second.Owner().SiblingIndex(), 1);

    OpenInventory();
    Play("press 270,300\ndrag 0 500\nrelease\nwait 1");
    TapCard(last.TupleID());
    EXPECT_TRUE(driver.Sees(last.Name()));

    Play("tap tabMissions\nwait 1");
    EXPECT_FALSE(Prefs::CheckIfEquipItemIsUnseen(first.TupleID()));
}

TEST_F(ItemScreenTest, LeavingTheTabClosesAScreenThatIsStillOpening) {
    const ItemID axe = SaveOwned(item::AXE);
    OpenInventory();
    // With no wait the screen is caught halfway through opening, which the assertion confirms
    // before the tab is left.
    TapCard(axe, 0);
    ASSERT_TRUE(EquipItemScreen::inst->flowChecker().IsShowing());
    Play("tap tabMissions\nwait 1");
    EXPECT_TRUE(EquipItemScreen::inst->flowChecker().IsOff());
}

TEST_F(ItemScreenTest, TheUpgradeTutorialLeadsToOneUpgradeAndComesBackUntilThen) {
    // Replaces the 4 that the fixture saved, under which no tutorial is waiting.
    Preferences::SetInt("s_id008", 6);
    const ItemID sword = SaveWorn(item::SWORD, EquipSlotType::HAND_R);
    SaveOwned(item::AXE);
    SaveMoney(100, 1);

    OpenInventory();
    // While the tutorial leads the player, another item's card cannot be tapped, and further down
    // the screen refuses to be closed.
    EXPECT_THROW(driver.Tap("cards/item3"), tools::PlaytestError);
    Play("tap slotHandR\nwait 0.6");
    EXPECT_FALSE(EquipItemScreen::inst->HideDown());

    // Restarted before the upgrade was made, so the tutorial has to start again.
    driver.Restart();
    ASSERT_TRUE(TutorialController::inst->itemUpgradeTutorialActive());
    tools::Bot(driver).PlayUntil([] { return !TutorialController::inst->InMenuTutorialActive(); });
    EXPECT_EQ(Item(sword)->currUpgradeLevel(), 2);
    Play("tap itemScreen/close\nwait 0.3\ntap cards/item3");

    // Pays for one more upgrade, 100 coins and a card at level 2, so that the tutorial stays away
    // because it is finished and not for lack of means.
    Prefs::AddGolda(100, true, true);
    UpgradeCardsController::inst->AddUpCards(EquipType::WEAPON_MEELE, 1);
    driver.Restart();
    EXPECT_FALSE(TutorialController::inst->InMenuTutorialActive());
}

// The parameter is a model's base ID, so each model in the catalogue is a test of its own.
class EveryItemTest : public InventoryFixture, public testing::WithParamInterface<int> {};

TEST_P(EveryItemTest, IsPutOnFromItsScreenAndStillWornAfterARestart) {
    const ItemID id = SaveOwned(GetParam());
    OpenInventory();
    TapCard(id);
    ExpectSoundLayout();
    driver.Tap("equipButtons/equip");

    const EquipSlot* slot = Item(id)->SelectedSlot();
    ASSERT_NE(slot, nullptr);
    EXPECT_EQ(slot->ItemPicture(), Item(id)->ItemPicture());
    EXPECT_EQ(slot->itemAbstractEquipment()->equipItem.Get(), Item(id));

    driver.Restart();
    // The item is looked up again by its id, since the slot pointer above belongs to the game
    // before the restart.
    EXPECT_TRUE(Item(id)->SelectedSlot());
}

// testing::Range leaves out its end, so the IDs run from 0 to COUNT - 1.
INSTANTIATE_TEST_SUITE_P(Catalogue, EveryItemTest, testing::Range(0, int{item::COUNT}));

} // namespace
} // namespace game
