/*
 * Decides which items can merge and carries the merge out on the item pools and equipment slots.
 * GroupOf collects the items alike with a given one, MergeableItems applies it to the whole pool,
 * and Survivor picks the item that Fuse keeps.
 */
#include "game/inventory/merge/MergeRules.h"

#include "game/core/save/PlayerPrefsController.h"
#include "game/player/items/EquipSlotsController.h"
#include "game/player/items/EquipTypePoolsController.h"

namespace game::merge {

bool AreAlike(const EquipItem& a, const EquipItem& b) {
    return a.IsUnlocked() && b.IsUnlocked() && a.GetUniqueID() == b.GetUniqueID() &&
           a.currRarityLevel() == b.currRarityLevel();
}

std::vector<EquipItem*> GroupOf(const EquipItem& item) {
    std::vector<EquipItem*> group;
    // A pool holds the copies of one ID whatever their rarity or lock, hence the filter. A locked
    // `item` yields an empty group, as it is not even alike with itself.
    for (EquipItem* copy : EquipTypePoolsController::inst->instances_primID_rarLvl().at(item.GetUniqueID())) {
        if (AreAlike(*copy, item)) {
            group.push_back(copy);
        }
    }
    return group;
}

std::vector<Ref<EquipItem>> MergeableItems() {
    std::vector<Ref<EquipItem>> items;
    for (const auto& [baseID, copies] : EquipTypePoolsController::inst->instances_primID_rarLvl()) {
        // The group is counted for each copy, so with four alike all four are listed, not just
        // three.
        std::ranges::copy_if(copies, std::back_inserter(items),
                             [](EquipItem* copy) { return std::ssize(GroupOf(*copy)) >= GROUP_SIZE; });
    }
    return items;
}

EquipItem* Survivor(std::span<EquipItem* const> items, EquipItem* favourite) {
    EquipItem* best = favourite;
    for (EquipItem* item : items) {
        // Strictly greater, so a tie keeps the earlier choice: levels 3, 5, 5 without a favourite
        // give the first 5. No items and no favourite give null.
        if (!best || item->currUpgradeLevel() > best->currUpgradeLevel()) {
            best = item;
        }
    }
    return best;
}

// Neither the number of items nor their likeness is checked here. The survivor is told apart by
// address, so it must be the very object in `items`, not a copy.
void Fuse(std::span<EquipItem* const> items, EquipItem& survivor) {
    EquipTypePoolsController& pools = *EquipTypePoolsController::inst;
    for (EquipItem* item : items) {
        if (item != &survivor) {
            EquipSlotsController::inst->DeselectThisItemFromAllSlots(*item, true);
            pools.RemoveItem(*item);
        }
    }

    // Read before the raise because the pools are told the old rarity at the end. The specs are
    // set up after the raise and before the slots renew their data.
    const int previousRarity = survivor.currRarityLevel();
    survivor.SetCurrRarityLevel(previousRarity + 1);
    survivor.InitSpecs();
    PlayerPrefsController::SetEquipItemUnseenState(survivor.TupleID(), true);
    EquipSlotsController::inst->RenewItemDataForAllSlots(survivor);
    pools.ItemHasNewRarityLvl(survivor, previousRarity);
}

} // namespace game::merge
