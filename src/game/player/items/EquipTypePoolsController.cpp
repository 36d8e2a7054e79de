/*
 * Turns the counts and marks in the save store into item objects at the start, and keeps store,
 * objects and lists in step afterwards. Init collects the base items first, then clones a copy for
 * each living place and files it by base id and by rarity, which the lookups and GenerateLoot rely
 * on. New loot runs from GenerateLoot through InstantiateItem, which records the copy, builds it,
 * raises its level, files it and only then signals. A removed copy leaves a dead place behind,
 * whose sub id a later copy of that model can take over.
 */
#include "game/player/items/EquipTypePoolsController.h"

#include "game/core/save/PlayerPrefsController.h"
#include "game/player/items/AbstractEquipment.h"
#include "game/player/items/EquipTypePool.h"
#include "game/player/items/NewItemUpgrader.h"

namespace game {
namespace {

using Prefs = PlayerPrefsController;
using Items = EquipTypePoolsController::Items;

constexpr float MAX_ADDITIONAL_UPGRADE_LVL_PERCENT = 0.05f;

// A count beyond this many copies of one model is damage: walking it would stall the start, and each
// place that recorded nothing would come back as a card.
constexpr int MAX_COPIES_OF_A_MODEL = 4096;

// A place that recorded nothing counts as alive: the first copy, which the start gives for free, writes
// only the count.
bool IsAlive(ItemID id) {
    return Prefs::GetItem_ID_Instance_isAlive(id);
}

// Only a place that was recorded and then marked not alive may be reused. An unrecorded one may
// belong to the free first copy, so it must not be handed out again.
bool IsDead(ItemID id) {
    return Prefs::IsItem_ID_Instance_recorded(id) && !IsAlive(id);
}

// The count of a model's copies, mended when it is past belief: to one past the last place that
// recorded a copy.
int CopiesCount(int baseID) {
    const int count = Prefs::GetEquipItemInstancesQuantity(baseID);
    if (count <= MAX_COPIES_OF_A_MODEL) {
        return count;
    }
    // Place 0 needs no look, since the result is at least 1 anyway. If the last recorded place is
    // 7, the count becomes 8, and unrecorded places below it still count as alive.
    int mended = 1;
    for (ItemID id{baseID, 1}; id.subID < MAX_COPIES_OF_A_MODEL; ++id.subID) {
        if (Prefs::IsItem_ID_Instance_recorded(id)) {
            mended = id.subID + 1;
        }
    }
    Log::Warning("The save counted {} copies of item {}: mended to {}", count, baseID, mended);
    Prefs::SetEquipItemInstancesQuantity(baseID, mended);
    return mended;
}

// Not stable, and the order in which it leaves equal cards is the one that players know.
void SortByFallingRarity(Items& items) {
    // Rarities 1a, 1b, 2 become 2, 1b, 1a, because the swap throws 1a to the far end. A library
    // sort, stable or not, could leave the equal cards in another order.
    for (size_t first = 0; first < items.size(); ++first) {
        for (size_t later = first + 1; later < items.size(); ++later) {
            if (items[first]->currRarityLevel() < items[later]->currRarityLevel()) {
                std::swap(items[first], items[later]);
            }
        }
    }
}

void Erase(Items& items, const EquipItem& item) {
    std::erase_if(items, [&](const Ref<EquipItem>& other) { return item.Equals(other); });
}

// Rarities count from 1 and the table from 0. A rarity below 1 takes the first entry and one past
// the end takes the last, so the table must not be empty, which Bind checks for both tables.
template <class Entry>
const Entry& EntryForRarity(const std::vector<Entry>& table, int rarLvl) {
    return table[std::clamp(rarLvl, 1, static_cast<int>(table.size())) - 1];
}

} // namespace

void EquipTypePoolsController::Bind(Fields& fields) {
    fields.Required("prefab_btn_unlockItem_coins", prefab_btn_unlockItem_coins);
    fields.Required("prefab_btn_unlockItem_ads", prefab_btn_unlockItem_ads);
    fields.Required("rarityLvlColors", rarityLvlColors);
    fields.Optional("rarityLvlNames", rarityLvlNames);
    fields.Check(!rarityLvlColors.empty() && !rarityLvlNames.empty(),
                 "the first rarity needs a colour and a name");
}

void EquipTypePoolsController::Init() {
    inst = this;
    loot.assign(1, Loot{.lootType = LootType::EQUIP});
    CollectBaseItems();
    for (int index = 0; index < std::ssize(baseItems); ++index) {
        Items& copies = byBaseID[baseItems[index]->Item_Unique_ID] = RestoreCopies(index);
        // Sorted before the copies are filed by rarity, because AddItem_byRarLvl puts equals
        // behind each other in the order in which they arrive.
        SortByFallingRarity(copies);
        for (EquipItem* copy : copies) {
            AddItem_byRarLvl(*copy);
        }
    }
}

void EquipTypePoolsController::CollectBaseItems() {
    for (EquipTypePool* pool : Owner().GetAllInChildren<EquipTypePool>(Search::INCLUDE_INACTIVE)) {
        for (EquipItem* item : pool->Owner().GetAllInChildren<EquipItem>(Search::INCLUDE_INACTIVE)) {
            if (item->equipment) {
                item->equipment->Init();
            }
            // Set on the base item before anything is cloned, since MakeCopy reads the kind from
            // the clone.
            item->equipType = pool->eqType;
            baseItems.emplace_back(item);
            // Pushed even when it is null, so that both lists share one index:
            // GetAbstractEquipmentForItem looks the equipment up by the item's place among the
            // base items.
            equipmentOfBaseItems.push_back(std::exchange(item->equipment, nullptr));
        }
    }
}

Items EquipTypePoolsController::RestoreCopies(int baseIndex) {
    const EquipItem& base = *baseItems[baseIndex];
    const int baseID = base.Item_Unique_ID;
    const int quantity = CopiesCount(baseID);
    Items copies;
    // The payment for a model as a whole is kept under sub id -1, and a price of 0 is met by a
    // payment of 0. Only the count is written here, so place 0 stays unrecorded and the next start
    // finds it alive. The local quantity is still 0 or less, so the loop below does not build this
    // copy twice.
    if (quantity <= 0 && Prefs::GetItemID_PaidAmount({baseID, -1}) >= base.Price) {
        copies.emplace_back(&MakeCopy(baseIndex, 0));
        Prefs::SetEquipItemInstancesQuantity(baseID, 1);
    }
    for (ItemID id{baseID, 0}; id.subID < quantity; ++id.subID) {
        // A dead place is skipped but keeps its number, so the sub ids of the living copies never
        // shift.
        if (IsAlive(id)) {
            copies.emplace_back(&MakeCopy(baseIndex, id.subID));
        }
    }
    return copies;
}

EquipItem& EquipTypePoolsController::CloneBaseItem(int baseIndex) {
    return baseItems[baseIndex]->Owner().Clone(&Owner()).Require<EquipItem>();
}

EquipItem& EquipTypePoolsController::MakeCopy(int baseIndex, int subID) {
    EquipItem& copy = CloneBaseItem(baseIndex);
    copy.Init(copy.equipType, subID, baseIndex);
    return copy;
}

int EquipTypePoolsController::FindBaseIndex(int baseID) const {
    const auto found =
        std::ranges::find(baseItems, baseID, [](EquipItem* item) { return item->Item_Unique_ID; });
    return found == baseItems.end() ? -1 : static_cast<int>(found - baseItems.begin());
}

int EquipTypePoolsController::RandomBaseIndex() const {
    return Random::Range(0, static_cast<int>(baseItems.size()));
}

EquipItem* EquipTypePoolsController::GetItemByTupleID(ItemID id) const {
    if (const auto copies = byBaseID.find(id.baseID); copies != byBaseID.end()) {
        for (EquipItem* copy : copies->second) {
            if (copy->itemID_tuple == id) {
                return copy;
            }
        }
    }
    return nullptr;
}

EquipItem* EquipTypePoolsController::GetFirstItemOfPrimaryID(int baseID) const {
    const auto copies = byBaseID.find(baseID);
    // The list runs from the highest rarity down, so its front is the rarest copy of the model.
    return copies == byBaseID.end() || copies->second.empty() ? nullptr : copies->second.front().Get();
}

AbstractEquipment* EquipTypePoolsController::GetAbstractEquipmentForItem(const EquipItem& item) const {
    return equipmentOfBaseItems.at(item.basePrefabID_inList);
}

int EquipTypePoolsController::LootLevel(int bestOwnedLevel, float draw) {
    const float best = static_cast<float>(bestOwnedLevel);
    const int highest = TruncateToInt(best * MAX_ADDITIONAL_UPGRADE_LVL_PERCENT + best);
    // With a best level of 40, the highest is 42: a draw of 1 gives 42, and a draw of 0.5 gives 1
    // + round(0.25 * 41) = 11. The extra 5 percent is cut to a whole number, so it adds nothing
    // below level 20.
    return 1 + RoundToInt(Easing::InQuad(draw) * static_cast<float>(highest - 1));
}

const std::vector<Loot>& EquipTypePoolsController::GenerateLoot(const EquipItem* certainLootWish,
                                                                int rarityLvl, bool defaultUpgradeLvl) {
    // Only the id of the wished item counts, so it may be a base item or a copy.
    const EquipItem& model = certainLootWish ? *certainLootWish : *baseItems[RandomBaseIndex()];
    const Items& owned = byBaseID.at(model.Item_Unique_ID);
    int level = 1;
    if (!defaultUpgradeLvl && !owned.empty()) {
        const auto best =
            std::ranges::max(owned, {}, [](EquipItem* item) { return item->currUpgradeLevel(); });
        level = LootLevel(best->currUpgradeLevel(), Random::Value());
    }
    loot.front().lootedItem = &InstantiateItem(model, rarityLvl, level);
    return loot;
}

EquipItem& EquipTypePoolsController::InstantiateItem(const EquipItem& someItem, int rarityLvl,
                                                     int upgradeLvl) {
    const int baseID = someItem.Item_Unique_ID;
    // The place is recorded first, because its sub id goes into MakeCopy. The model must be in the
    // catalogue, as FindBaseIndex gives -1 for an unknown id.
    EquipItem& item = MakeCopy(FindBaseIndex(baseID), CreateSilentItem(baseID, rarityLvl));
    // Raised before it is filed and announced, so listeners to itemAdded get the item at its final
    // level.
    if (upgradeLvl > 1) {
        NewItemUpgrader::inst->UpgradeNewItem(item, upgradeLvl, 1);
    }
    AddItem_byPrimID(item);
    AddItem_byRarLvl(item);
    itemAdded.Raise(item);
    return item;
}

int EquipTypePoolsController::CreateSilentItem(int baseID, int rarityLvl) {
    const int quantity = std::max(CopiesCount(baseID), 0);
    ItemID id{baseID, 0};
    // Takes the first dead place. With three places of which 1 is dead, the new copy gets sub id 1
    // and the count stays 3; with none dead it gets 3 and the count becomes 4.
    while (id.subID < quantity && !IsDead(id)) {
        ++id.subID;
    }
    if (id.subID == quantity) {
        Prefs::SetEquipItemInstancesQuantity(baseID, quantity + 1);
    }
    Prefs::SetItem_ID_Instance_isAlive(id, true);
    Prefs::SetEquipItemUnseenState(id, true);
    Prefs::SetItemID_PaidAmount(id, EquipItem::PAID_IN_FULL);
    // Rarity 1 is not written, which is right for a reused place only because RemoveItem put its
    // rarity back to 1.
    if (rarityLvl > 1) {
        Prefs::SetItemRarityLevel(id, rarityLvl);
    }
    return id.subID;
}

EquipItem& EquipTypePoolsController::GetInstance(int baseID) {
    const int index = FindBaseIndex(baseID);
    return CloneBaseItem(index < 0 ? RandomBaseIndex() : index);
}

void EquipTypePoolsController::AddItem_byPrimID(EquipItem& item) {
    Items& copies = byBaseID[item.Item_Unique_ID];
    // Goes in before the first copy of a strictly lower rarity, thus behind its equals: a new 2 in
    // 3, 2, 2, 1 lands just before the 1.
    const auto isLower = [&](EquipItem* other) { return other->currRarityLevel() < item.currRarityLevel(); };
    copies.emplace(std::ranges::find_if(copies, isLower), &item);
}

void EquipTypePoolsController::AddItem_byRarLvl(EquipItem& item) {
    Items& peers = byRarity[item.currRarityLevel()];
    const auto isLater = [&](EquipItem* other) { return other->Item_Unique_ID > item.Item_Unique_ID; };
    peers.emplace(std::ranges::find_if(peers, isLater), &item);
}

void EquipTypePoolsController::RemoveItem(EquipItem& item) {
    const ItemID id = item.itemID_tuple;
    // Everything stored under this id goes back to its starting value, since CreateSilentItem may
    // give the place to a new copy and does not reset levels or stats itself.
    Prefs::SetItem_ID_Instance_isAlive(id, false);
    Prefs::SetItemID_PaidAmount(id, 0);
    Prefs::SetItemLevel(id, 1);
    Prefs::SetItemRarityLevel(id, 1);
    Prefs::SetEquipItemUnseenState(id, false);
    for (const EquipmentSpec& spec : item.upgradeableSpecs) {
        Prefs::SetItemSpecLevel(spec.itemSpecID, id, 0);
    }
    // The node is hidden, not destroyed here, so the item can still be handed to the listeners of
    // itemRemoved.
    item.Owner().SetLocalScale(0);
    item.Owner().SetActive(false);
    Erase(byBaseID[id.baseID], item);
    Erase(byRarity[item.currRarityLevel()], item);
    itemRemoved.Raise(item);
}

void EquipTypePoolsController::ItemHasNewRarityLvl(EquipItem& item, int prevRarLvl) {
    // The item already carries its new rarity, so the list that still holds it can only be found
    // through the previous one.
    Erase(byRarity[prevRarLvl], item);
    AddItem_byRarLvl(item);
    itemReordered.Raise(item);
    Erase(byBaseID[item.Item_Unique_ID], item);
    AddItem_byPrimID(item);
}

std::string EquipTypePoolsController::Get_Rarity_Name(int rarLvl) const {
    const int named = static_cast<int>(rarityLvlNames.size());
    const std::string& name = EntryForRarity(rarityLvlNames, rarLvl);
    // With four names, rarity 6 reads as the fourth name followed by "+2".
    return rarLvl > named ? fmt::format("{}+{}", name, rarLvl - named) : name;
}

Color EquipTypePoolsController::Get_Rarity_Color(int rarLvl) const {
    return EntryForRarity(rarityLvlColors, rarLvl);
}

Node* EquipTypePoolsController::UnlockButtonFor(ItemUnlockType type) const {
    if (type == ItemUnlockType::COINS) {
        return prefab_btn_unlockItem_coins;
    }
    return type == ItemUnlockType::ADS ? prefab_btn_unlockItem_ads.Get() : nullptr;
}

} // namespace game
