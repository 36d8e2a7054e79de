#pragma once

#include "engine/base/Signal.h"
#include "game/core/tween/TweenValue.h"
#include "game/core/values/TransformValues.h"
#include "game/player/items/EquipmentSpec.h"
#include "game/player/items/ItemTile.h"
#include "game/player/items/ItemUnlockType.h"

namespace game {

class AbstractEquipment;
class EquipSlot;

// One owned item, and its card in the inventory. Each is a clone of a base item of the catalogue, which is
// an EquipItem too but is never initialised or shown.
class EquipItem : public ItemTile {
public:
    static constexpr int PAID_IN_FULL = std::numeric_limits<int>::max();

    // What befalls a card, for the inventory to show: a tap on it, an unlock that is to be seen, and one
    // more of the videos that unlock it.
    static inline Signal<EquipItem&> clicked;
    static inline Signal<EquipItem&> unlocked;
    static inline Signal<EquipItem&> partlyPaid;

    void Bind(Fields& fields) override;

    // Makes a fresh clone the copy `subID`, as the save store knows it.
    void Init(EquipType eqType, int subID, int basePrefabID);
    // Refreshes the card's marks and buttons.
    void Prepare(bool deactUnseen);

    bool IsWeapon() const {
        return equipType == EquipType::WEAPON_MEELE || equipType == EquipType::WEAPON_GUN;
    }
    bool IsUnlocked() const { return paidAmount >= Price; }
    void SetAsUnlocked(bool withFX);

    // -1 for a stat that the item does not have.
    float GetSpecValue(int specID) const;

    // The setters save, and update the card.
    int currUpgradeLevel() const { return currLevel; }
    void SetCurrUpgradeLevel(int level);
    int currRarityLevel() const { return rarityLevel; }
    void SetCurrRarityLevel(int rarityLvl);

    std::string GetRarityLvlName(bool getNext) const;
    Color GetRarityColor(bool getNext) const;

    bool Equals(const EquipItem* other) const { return other && other->itemID_tuple == itemID_tuple; }
    int GetUniqueID() const { return Item_Unique_ID; }

    // What the catalogue says of it.
    const std::string& Name() const { return itemName; }
    int UnlockPrice() const { return Price; }
    std::optional<EquipSlotType> RestrictedSlot() const { return slotRestrict; }
    bool IsTwoHanded() const { return twoHandsWeapon; }
    const std::vector<TransformValues>& CameraPoses() const { return camSpecifiedPositions; }
    const std::vector<EquipmentSpec>& Specs() const { return upgradeableSpecs; }

    // Which copy it is.
    ItemID TupleID() const { return itemID_tuple; }
    EquipType Kind() const { return equipType; }
    // The slot that shows it, if it is worn.
    EquipSlot* SelectedSlot() const { return selectedInSlot; }

    // Rebuilds the stats from their saved levels at the current rarity.
    void InitSpecs();
    // Raises one stat by that many levels, and says by how much it grew.
    std::string UpgradeSpec(size_t index, int levels) { return upgradeableSpecs.at(index).Upgrade(levels); }

    // The marks that the list puts on a card: that it cannot join the merge, and that it is worn.
    void ShowMergeUnavailableMark(bool shown) { mergeUnavailableNotif->SetActive(shown); }
    bool IsMergeUnavailable() const { return mergeUnavailableNotif->IsActiveSelf(); }
    void ShowWornMark(bool shown) { selectedInSlotNotif->SetActive(shown); }

    // The card's pop into the list.
    void StartShowUp(float delay) { tweenShowUp.Start(delay); }
    void BreakShowUp() { tweenShowUp.Break(); }

private:
    // The pools make the copies from the base items, and take the base items' equipment, which the copies
    // share; the slot that takes an item in is the one that says so.
    friend class EquipTypePoolsController;
    friend class EquipSlot;

    void InitUnlockButton();
    void UpdateLvlTxt();
    void UnlockForCoins();
    void UnlockForVideo();
    void OnVideoWatched();

    int Item_Unique_ID = 0;
    std::string itemName;
    ItemUnlockType Unlock_Type = ItemUnlockType::COINS;
    // NOLINTNEXTLINE(readability-identifier-naming): the catalogue's name.
    int Price = -1; // Positive: found only as loot. 0: owned from the start. Negative: there, but locked.
    std::optional<EquipSlotType> slotRestrict;
    bool twoHandsWeapon = false;
    Ref<AbstractEquipment> equipment;                   // The pools take it from the base item.
    std::vector<TransformValues> camSpecifiedPositions; // One for any slot, or the right and the left hand's.
    std::vector<EquipmentSpec> upgradeableSpecs;

    ItemID itemID_tuple;
    EquipType equipType = EquipType::WEAPON_MEELE;
    int basePrefabID_inList = -1;
    Ref<EquipSlot> selectedInSlot;

    Ref<Node> mergeUnavailableNotif;
    Ref<Node> selectedInSlotNotif;
    TweenValue tweenShowUp{0.18f, [this](float shown) { Owner().SetLocalScale(shown); }, Easing::OutBack};
    Ref<Node> kindIcon;
    Ref<MyButton> unlockButton;

    int currLevel = 1;
    int rarityLevel = 1;
    int paidAmount = 0;
};

} // namespace game
