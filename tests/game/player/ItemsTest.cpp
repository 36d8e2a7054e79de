/*
 * Covers the life of owned items: looting, upgrading, merging, removing, wearing, and what the
 * next start reads back from the save. The pools list the owned copies by base id and by rarity,
 * while the slots remember which copy is worn, and both are checked against the stored
 * preferences. An item is identified by a base id and a sub id, the latter telling copies of the
 * same model apart. Tests of damaged data write the save first and start the game afterwards,
 * because the mending happens while the game loads or when the slots are shown. After a restart
 * items are fetched from the pools again instead of through old references.
 */
#include <limits>

#include "engine/platform/Preferences.h"
#include "game/player/items/EquipSlotsController.h"
#include "game/player/weapons/AbstractWeapon.h"
#include "support/GameTest.h"
#include "support/Outfitting.h"

namespace game {
namespace {

using Prefs = PlayerPrefsController;
using Slot = EquipSlotType;
using testing::ElementsAre;

class ItemsTest : public GameTest {
protected:
    static EquipTypePoolsController& Pools() { return *EquipTypePoolsController::inst; }
    static EquipSlotsController& Slots() { return *EquipSlotsController::inst; }

    static void Use(EquipItem& item) { Slots().FindAndUseSlotForItem(item, false); }

    // The base ids in the right and the left hand.
    static std::pair<int, int> Hands() {
        return {Prefs::GetEquipSlot_SelectedItemID(Slot::HAND_R).baseID,
                Prefs::GetEquipSlot_SelectedItemID(Slot::HAND_L).baseID};
    }

    // Keeps the order in which the pool lists the copies, so that callers can check the sorting
    // too.
    static std::vector<int> SubIDs(int baseID) {
        std::vector<int> subIDs;
        for (const EquipItem* copy : Pools().instances_primID_rarLvl().at(baseID)) {
            subIDs.push_back(copy->TupleID().subID);
        }
        return subIDs;
    }
};

TEST(EquipmentSpecTest, ValuesReadWell) {
    // One decimal is the rule, with halves going away from zero. A second one appears where a
    // tenth would lose the fraction, as in 2.04, and larger values such as 12.6 become whole.
    // 0.35f is stored slightly below 0.35 and must still read 0.4, and -0.001 must not read as a
    // minus zero.
    const std::pair<float, const char*> cases[] = {
        {2.5f, "2.5"},  {2.04f, "2.04"}, {2, "2"},   {12.6f, "13"},  {2.25f, "2.3"},      {0.35f, "0.4"},
        {9.999f, "10"}, {-1, "-1"},      {-2, "-2"}, {-0.001f, "0"}, {-0.0125f, "-0.01"}, {-0.25f, "-0.3"}};
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(EquipmentSpec::FloatToString(value), text);
    }
}

TEST(LootLevelTest, ReachesLittleAboveTheBestOwnedAndIsMostlyLow) {
    // The first argument is the best owned level and the second a roll from 0 to 1. The top roll
    // gives 21 for 20, yet the middle roll gives 3 for 11, which keeps high levels rare.
    EXPECT_EQ(EquipTypePoolsController::LootLevel(10, 0), 1);
    EXPECT_EQ(EquipTypePoolsController::LootLevel(10, 1), 10);
    EXPECT_EQ(EquipTypePoolsController::LootLevel(20, 1), 21);
    EXPECT_EQ(EquipTypePoolsController::LootLevel(11, 0.5f), 3);
}

TEST_F(ItemsTest, AStatGrowsWithRarityAndStopsAtItsTop) {
    driver.Boot();
    // The steps grow by 8 each time: 40, 48, 64, 88, 120, 160. The next would be 208 but stops at
    // the top of 200, and rarities below 1 count as 1.
    const std::pair<int, float> damageByRarity[] = {{-3, 40}, {1, 40}, {2, 48}, {3, 64}, {6, 160}, {7, 200}};
    // A copy, so initialising it over and over leaves the looted item alone.
    EquipmentSpec damage = LootItem(item::GAUNTLET).Specs()[0];
    for (const auto& [rarity, value] : damageByRarity) {
        damage.Init({}, rarity, false);
        EXPECT_FLOAT_EQ(damage.currValue(), value) << "at rarity " << rarity;
    }

    EquipmentSpec reload = LootItem(item::GAUNTLET).Specs()[3];
    // This value improves by falling. The huge second upgrade is cut to what remains down to the
    // limit of 0.5, and the returned text shows the change really made.
    EXPECT_EQ(reload.Upgrade(8), "-0.1 秒");
    EXPECT_TRUE(reload.canUpgrade());
    EXPECT_EQ(reload.Upgrade(500), "-0.4 秒");
    EXPECT_EQ(reload.CurrValueToString(), "0.5 秒");
    EXPECT_FALSE(reload.canUpgrade());
}

TEST_F(ItemsTest, WhatAnUpgradeAndAMergeShowIsWhatTheNextStartFinds) {
    driver.Boot();
    EquipItem& gauntlet = LootItem(item::GAUNTLET);
    EXPECT_EQ(gauntlet.UpgradeSpec(0, 3), "+6");
    EquipmentSpec merged = gauntlet.Specs()[0];
    std::string preview;
    // With false the call just reports what a merge would give, 46 + 8 = 54, and changes nothing;
    // with true, further down, it applies the change to this copy.
    EXPECT_EQ(merged.CalculateNextRarityLvl(false, preview), "+8");
    EXPECT_EQ(preview, "54");
    EXPECT_EQ(gauntlet.GetSpecValue(0), 46);
    merged.CalculateNextRarityLvl(true, preview);
    EXPECT_EQ(merged.currValue(), 54);
    gauntlet.SetCurrRarityLevel(2);
    gauntlet.InitSpecs();
    // The merged value is built up again from its parts: 48 for rarity 2 plus the 6 gained by
    // upgrades.
    EXPECT_EQ(gauntlet.GetSpecValue(0), 54);

    driver.Restart();
    EXPECT_EQ(Pools().GetFirstItemOfPrimaryID(item::GAUNTLET)->GetSpecValue(0), 54);
}

TEST_F(ItemsTest, TheCatalogueStaysSoundAtAnyRarity) {
    driver.Boot();
    ASSERT_EQ(Pools().itemsPrefabs().size(), item::COUNT);
    // Has to be checked before the loop, which loots two copies of every model.
    EXPECT_TRUE(Pools().instances_rarLvl_primID().empty()) << "a new player owns nothing";
    for (int id = 0; id < item::COUNT; ++id) {
        const EquipItem& first = LootItem(id);
        const EquipItem& best = LootItem(id, 30);
        SCOPED_TRACE(first.Name());
        EXPECT_EQ(first.GetUniqueID(), id);
        EXPECT_TRUE(Pools().GetAbstractEquipmentForItem(first));
        for (const EquipmentSpec& spec : first.Specs()) {
            EXPECT_TRUE(spec.canUpgrade() && spec.icon && !spec.specName.empty());
            EXPECT_GT(best.GetSpecValue(spec.itemSpecID), 0);
        }
        if (first.Kind() == EquipType::WEAPON_MEELE || id == item::PLASMA_GUN) {
            // The second value must stay above the first even when both have grown as far as they
            // can.
            EXPECT_GT(best.GetSpecValue(1), best.GetSpecValue(0));
        }
    }
    EXPECT_EQ(Pools().Get_Rarity_Name(0), "基础");
    // Rarities past the last named one repeat its name with a counter and keep its colour.
    EXPECT_EQ(Pools().Get_Rarity_Name(5), "卓越+1");
    EXPECT_EQ(Pools().Get_Rarity_Color(5), Pools().Get_Rarity_Color(4));
}

TEST_F(ItemsTest, CopiesKeepTheirOrderAndADeadIdIsReusedClean) {
    driver.Boot();
    LootItem(item::AXE);
    EquipItem& doomed = LootItem(item::AXE, 3);
    EquipItem& promoted = LootItem(item::AXE);
    LootItem(item::HAMMER, 2);
    // The highest rarity comes first, and equal ones stay in the order they were looted, hence
    // copy 1 before 0 and 2.
    EXPECT_THAT(SubIDs(item::AXE), ElementsAre(1, 0, 2));

    doomed.UpgradeSpec(0, 5);
    Pools().RemoveItem(doomed);
    promoted.SetCurrRarityLevel(2);
    // Takes the old rarity as its second argument, since the item itself already carries the new
    // one.
    Pools().ItemHasNewRarityLvl(promoted, 1);
    EXPECT_THAT(SubIDs(item::AXE), ElementsAre(2, 0));
    EXPECT_EQ(Pools().instances_rarLvl_primID().at(2).back(), &promoted);
    EXPECT_EQ(Pools().instances_rarLvl_primID().at(1).size(), 1);

    driver.Restart();
    EXPECT_THAT(SubIDs(item::AXE), ElementsAre(2, 0));
    const EquipItem& reborn = LootItem(item::AXE);
    EXPECT_EQ(reborn.TupleID().subID, 1);
    // Reusing sub id 1 must not bring back the upgrade that the removed copy had, so its value
    // equals that of an axe that was never upgraded.
    EXPECT_EQ(reborn.GetSpecValue(0), Pools().GetItemByTupleID({item::AXE, 0})->GetSpecValue(0));
    // No dead id is left by now, so the next copy gets a new one after 0, 1 and 2.
    EXPECT_EQ(LootItem(item::AXE).TupleID().subID, 3);
}

// The alive flag of an axe's copy, as the save names it.
std::string AxeAliveKey(int subID) {
    return fmt::format("id_3d95l_{}_{}", item::AXE, subID);
}

TEST_F(ItemsTest, ACopyWhoseLifeWasNeverRecordedLives) {
    for (int copy = 0; copy < 3; ++copy) {
        SaveOwned(item::AXE);
    }
    // With the flag missing, copy 1 must count as alive: it is listed below, and the next loot
    // gets id 3 instead of taking over its id.
    engine::Preferences::Delete(AxeAliveKey(1));
    driver.Step(2);
    EXPECT_THAT(SubIDs(item::AXE), testing::UnorderedElementsAre(0, 1, 2));

    const EquipItem& looted = LootItem(item::AXE);
    EXPECT_EQ(looted.TupleID().subID, 3);
    EXPECT_EQ(Prefs::GetEquipItemInstancesQuantity(item::AXE), 4);
    EXPECT_THAT(SubIDs(item::AXE), testing::UnorderedElementsAre(0, 1, 2, 3));
}

TEST_F(ItemsTest, ACountPastBeliefIsMendedToTheRecordedCopies) {
    SaveOwned(item::AXE);
    SaveOwned(item::AXE);
    // Adding one to this count would overflow an int, so it has to be brought down to the two
    // recorded copies before anything is looted.
    Prefs::SetEquipItemInstancesQuantity(item::AXE, std::numeric_limits<int>::max());
    driver.Step(2);
    EXPECT_THAT(SubIDs(item::AXE), testing::UnorderedElementsAre(0, 1));
    EXPECT_EQ(LootItem(item::AXE).TupleID().subID, 2);
    EXPECT_EQ(Prefs::GetEquipItemInstancesQuantity(item::AXE), 3);
}

TEST_F(ItemsTest, LootComesInOneSharedList) {
    driver.Step(2);
    EquipTypePoolsController& pools = Pools();
    const EquipItem& model = *pools.itemsPrefabs().front();
    const std::vector<Loot>& first = pools.GenerateLoot(&model, 1, true);
    // Taken before the second call, which refills the same list and so changes what the first
    // reference shows.
    const EquipItem* firstItem = first.front().lootedItem;
    const std::vector<Loot>& second = pools.GenerateLoot(&model, 1, true);
    EXPECT_EQ(&first, &second);
    ASSERT_EQ(second.size(), 1);
    EXPECT_NE(second.front().lootedItem.Get(), firstItem);
    EXPECT_EQ(second.front().lootType, LootType::EQUIP);
}

TEST_F(ItemsTest, WeaponsFindTheirHands) {
    using namespace item;
    driver.Boot();
    // Each step loots a new copy and uses it. A gun takes the free hand or replaces its own kind,
    // the big sword fills both hands, and the axe after it empties the left one.
    const struct {
        int puts;
        std::pair<int, int> hands;
    } steps[] = {
        {ROCKET_LAUNCHER, {-1, ROCKET_LAUNCHER}},
        {MINIGUN, {MINIGUN, ROCKET_LAUNCHER}},
        {PLASMA_GUN, {MINIGUN, PLASMA_GUN}},
        {MINIGUN, {MINIGUN, PLASMA_GUN}},
        {BIG_SWORD, {BIG_SWORD, BIG_SWORD}},
        {BIG_SWORD, {BIG_SWORD, BIG_SWORD}},
        {AXE, {AXE, -1}},
        {GAUNTLET, {AXE, GAUNTLET}},
        {SWORD, {SWORD, GAUNTLET}},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(&step - steps);
        EquipItem& looted = LootItem(step.puts);
        Use(looted);
        driver.Step(2);
        EXPECT_EQ(Hands(), step.hands);
        for (const AbstractWeapon* gear :
             Scene::Root().GetAllInChildren<AbstractWeapon>(Search::INCLUDE_INACTIVE)) {
            EXPECT_EQ(gear->Owner().IsActive(), gear->equipItem != nullptr) << gear->Describe();
        }
        // The hands are compared by base id alone, so this is what shows that a second copy of the
        // same model really took the place of the first.
        EXPECT_EQ(Pools().GetAbstractEquipmentForItem(looted)->equipItem, &looted);
    }
    // Using an item that is already worn takes it off.
    Use(*Slots().HandSlot(true).selectedItem());
    EXPECT_EQ(Hands(), (std::pair<int, int>(-1, GAUNTLET)));
}

TEST_F(ItemsTest, ADamagedSaveIsMended) {
    SaveWorn(item::BIG_SWORD, Slot::HAND_L);
    SaveWorn(item::MINIGUN, Slot::HAND_R);
    SaveOwned(item::DEFLECTOR);
    const ItemID best = SaveOwned(item::DEFLECTOR, 2);
    // Neither id belongs to an owned item. The shield slot falls back to the best deflector there
    // is, while the armour slot, with nothing to fall back on, is emptied.
    Prefs::SetEquipSlot_SelectedItemID(Slot::SHIELD, {item::DEFLECTOR, 7});
    Prefs::SetEquipSlot_SelectedItemID(Slot::ARMOUR_TOP, {99, 0});
    driver.Step(2);
    EXPECT_EQ(Hands(), (std::pair<int, int>(item::BIG_SWORD, item::BIG_SWORD)));

    Slots().ShowUp();
    EXPECT_EQ(Prefs::GetEquipSlot_SelectedItemID(Slot::SHIELD), best);
    EXPECT_EQ(Prefs::GetEquipSlot_SelectedItemID(Slot::ARMOUR_TOP), ItemID());
}

TEST_F(ItemsTest, ALockedCardSellsItselfForCoins) {
    Prefs::SetEquipItemInstancesQuantity(item::AXE, 1);
    driver.Step(2);
    EquipItem& axe = *Pools().GetFirstItemOfPrimaryID(item::AXE);
    // Puts the card under the canvas with a known path, so that the driver can tap its button
    // outside the inventory.
    axe.Owner().SetParent(&Scene::Root().FindDescendant("Canvas")->AddChild("shelf"), false);
    driver.Tap("shelf/unlockForCoins");
    EXPECT_FALSE(axe.IsUnlocked());

    // The price plus 5, so the 5 left over shows that the price was taken exactly once.
    Prefs::AddGolda(axe.UnlockPrice() + 5, true, false);
    driver.Tap("shelf/unlockForCoins");
    EXPECT_EQ(Prefs::golda, 5);
    driver.Restart();
    EXPECT_TRUE(Pools().GetFirstItemOfPrimaryID(item::AXE)->IsUnlocked());
}

TEST_F(ItemsTest, SlotsAnswerOnlyOnceTheyAreAllIn) {
    driver.Step(2);
    Slots().ShowUp();
    driver.Wait(0.5f);
    EXPECT_FALSE(Slots().menuActive());
    driver.Wait(0.5f);
    EXPECT_TRUE(Slots().menuActive());
    EXPECT_TRUE(driver.Sees("slotArmourBottom"));

    Slots().HideDown();
    driver.Wait(0.5f);
    // Shows the slots again halfway through hiding, so the two movements overlap and a late end of
    // the first could be taken for the end of the second.
    Slots().ShowUp();
    driver.Wait(0.3f);
    EXPECT_FALSE(Slots().menuActive()) << "the end of the hiding is not the end of the showing";
    Slots().HideDown();
    driver.Wait(1);
    EXPECT_FALSE(driver.Sees("slotShield"));
}

} // namespace
} // namespace game
