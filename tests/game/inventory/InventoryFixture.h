#pragma once

#include <regex>

#include "engine/platform/Preferences.h"
#include "engine/ui/Text.h"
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

    void ExpectSoundLayout() {
        std::vector<std::string> misfits = driver.Misfits();
        std::erase_if(misfits, IsGainOverRowAbove);
        EXPECT_THAT(misfits, testing::IsEmpty());
    }

    // The stats' rows stand 23 apart and a gain rises 15 as it fades, so it passes over the row above. Over
    // its own row, or any other, it is a fault.
    static bool IsGainOverRowAbove(const std::string& misfit) {
        static const std::regex GAIN_OVER(R"(^'.*' \((.*)/row([1-9])/gain\) overlaps '(.*)'$)");
        std::smatch parts;
        if (!std::regex_match(misfit, parts, GAIN_OVER)) {
            return false;
        }
        const Node* above = Scene::Find(fmt::format("{}/row{}", parts[1].str(), std::stoi(parts[2]) - 1));
        if (!above) {
            return false;
        }
        return std::ranges::any_of(std::array{"specName", "value"}, [&](const char* name) {
            const Node* text = above->FindDescendant(name);
            return text && text->Require<Text>().ShownText() == parts[3].str();
        });
    }
};

} // namespace game
