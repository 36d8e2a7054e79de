#pragma once

#include <map>

#include "game/player/items/EquipItem.h"
#include "game/player/items/Loot.h"

namespace game {

// Owns every item: the catalogue of base items below its node, and the player's copies of them, which it
// rebuilds from the save store, makes for loot and keeps in two orders.
class EquipTypePoolsController : public Component {
public:
    using Items = std::vector<Ref<EquipItem>>;
    using Index = std::map<int, Items>;

    static inline Ref<EquipTypePoolsController> inst;

    // A copy was made, taken away, or moved to another rarity, for the inventory's list of cards.
    static inline Signal<EquipItem&> itemAdded;
    static inline Signal<EquipItem&> itemRemoved;
    static inline Signal<EquipItem&> itemReordered;

    void Bind(Fields& fields) override;
    void Init();

    const Items& itemsPrefabs() const { return baseItems; }
    // By base id, each list with the highest rarity first; and by rarity, each list by rising base id.
    const Index& instances_primID_rarLvl() const { return byBaseID; }
    const Index& instances_rarLvl_primID() const { return byRarity; }

    EquipItem* GetItemByTupleID(ItemID id) const;
    EquipItem* GetFirstItemOfPrimaryID(int baseID) const;
    AbstractEquipment* GetAbstractEquipmentForItem(const EquipItem& item) const;

    // One new owned item: of the wished model, or of any. Unless `defaultUpgradeLvl`, its level may come
    // up to that of the best copy already owned. The list is the same on every call: take the item out
    // before the next.
    const std::vector<Loot>& GenerateLoot(const EquipItem* certainLootWish, int rarityLvl,
                                          bool defaultUpgradeLvl);
    EquipItem& InstantiateItem(const EquipItem& someItem, int rarityLvl, int upgradeLvl);
    // Records a new copy in the save store alone, and returns its sub id. Its card comes with the next start.
    static int CreateSilentItem(int baseID, int rarityLvl);
    // A bare clone for a preview, neither initialised nor owned; of any model when there is no such id.
    EquipItem& GetInstance(int baseID);

    // Take the item out of its slots first.
    void RemoveItem(EquipItem& item);
    void ItemHasNewRarityLvl(EquipItem& item, int prevRarLvl);

    std::string Get_Rarity_Name(int rarLvl) const;
    Color Get_Rarity_Color(int rarLvl) const;
    // What a locked card clones; none for a currency that cannot unlock items.
    Node* UnlockButtonFor(ItemUnlockType type) const;

    // The level of a looted item, for a draw in 0..1. Low levels are far more likely.
    static int LootLevel(int bestOwnedLevel, float draw);

private:
    void CollectBaseItems();
    Items RestoreCopies(int baseIndex);
    EquipItem& MakeCopy(int baseIndex, int subID);
    EquipItem& CloneBaseItem(int baseIndex);
    int FindBaseIndex(int baseID) const;
    int RandomBaseIndex() const;
    void AddItem_byPrimID(EquipItem& item);
    void AddItem_byRarLvl(EquipItem& item);

    Ref<Node> prefab_btn_unlockItem_coins;
    Ref<Node> prefab_btn_unlockItem_ads;
    std::vector<Color> rarityLvlColors;
    std::vector<std::string> rarityLvlNames{"基础", "升级", "超凡", "卓越"};

    Items baseItems;
    std::vector<Ref<AbstractEquipment>> equipmentOfBaseItems;
    Index byBaseID;
    Index byRarity;
    std::vector<Loot> loot;
};

} // namespace game
