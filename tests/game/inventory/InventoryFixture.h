#pragma once

#include "engine/platform/Preferences.h"
#include "game/inventory/items/InventoryMenu.h"
#include "game/inventory/loot/UpgradeCardsController.h"
#include "game/player/items/EquipSlotsController.h"
#include "support/GameTest.h"
#include "support/Outfitting.h"

namespace game {

// A player who has the inventory, and whom no tutorial is waiting for.
class InventoryFixture : public GameTest {
protected:
    using Prefs = PlayerPrefsController;

    explicit InventoryFixture(desktop::Options options = {}) : GameTest(std::move(options)) {
        Preferences::SetInt("s_id008", 4);
        Preferences::SetInt("s_id02t", 2);
        for (const char* tutorial : {"s_id02", "s_id02iap", "s_id02chg", "s_id02ensh", "s_id02swrd"}) {
            Preferences::SetInt(tutorial, 1);
        }
    }

    static void SaveMoney(int coins, int meleeCards) {
        Preferences::SetInt("s_id010", coins);
        Prefs::SetUpgradeCardsOfEquipType(EquipType::WEAPON_MEELE, meleeCards);
    }

    static ItemID SaveAtLevel(int baseID, int level, int rarity = 1) {
        const ItemID id = SaveOwned(baseID, rarity);
        Prefs::SetItemLevel(id, level);
        return id;
    }

    // Copies of every model in the catalogue, raised far enough that their stats read about as long as they
    // get.
    static std::vector<ItemID> SaveSeasonedModels(int rarity, int copies) {
        std::vector<ItemID> ids;
        for (int baseID = 0; baseID < item::COUNT; ++baseID) {
            for (int copy = 0; copy < copies; ++copy) {
                ids.push_back(SaveAtLevel(baseID, 40, rarity));
                for (int spec = 0; spec < 4; ++spec) {
                    Prefs::SetItemSpecLevel(spec, ids.back(), 10);
                }
            }
        }
        return ids;
    }

    static EquipItem* Item(ItemID id) { return EquipTypePoolsController::inst->GetItemByTupleID(id); }

    // The rarities of the copies that the player owns, highest first.
    static std::vector<int> Rarities(int baseID) {
        std::vector<int> rarities;
        for (const EquipItem* copy : EquipTypePoolsController::inst->instances_primID_rarLvl().at(baseID)) {
            rarities.push_back(copy->currRarityLevel());
        }
        return rarities;
    }

    void OpenInventory() { Play("wait 1\ntap tabInventory\nwait 1"); }

    // Copies of a model share their name, so the card borrows one of its own for the tap.
    void TapCard(ItemID id, float thenWait = 0.6f) {
        const Ref<Node> card = &Item(id)->Owner();
        const std::string name = card->Name();
        card->SetName("thatCard");
        driver.Tap("thatCard");
        card->SetName(name);
        driver.Wait(thenWait);
    }

    void ExpectSoundLayout() { EXPECT_THAT(driver.Misfits(), testing::IsEmpty()); }
};

} // namespace game
