#pragma once

#include "game/player/items/AbstractEquipment.h"
#include "game/player/items/EquipItem.h"

namespace game {

// One of the robot's five slots. It shows the item that it holds, saves the choice, and binds the item
// to the equipment that puts it on the robot.
class EquipSlot : public ItemTile {
public:
    // A tap on a filled slot while the inventory is open.
    static inline Signal<EquipItem&> itemClicked;

    void Bind(Fields& fields) override;

    // Restores the saved choice, without a word to the robot.
    void Init();
    // Brings the look in line with the choice, and mends a choice whose item is gone.
    void Prepare();

    // Puts the item in, or takes it out if it is the one held.
    void CheckClickedItem(EquipItem* clickedItem, bool withFX, bool withSFX);
    bool CheckIfSelectedItem(const EquipItem& item, bool checkByPrimaryItemID_only) const;
    bool NotEmpty() const { return selectedItemID_tuple.baseID >= 0; }
    bool HoldsTwoHandedItem() const { return item && item->IsTwoHanded(); }
    bool HasUpgradeableItem() const;

    // Both are absent while the choice names an item that is gone.
    EquipItem* selectedItem() const { return item; }
    AbstractEquipment* itemAbstractEquipment() const { return equipment; }

    // After a merge. Does nothing unless the slot holds that item.
    void RenewItemData(const EquipItem& renewed);
    void OnItemUpgrade() { tween_onItemApply.Start(); }
    void UpdateItemLvlTxt();

    EquipSlotType SlotType() const { return equipSlotType; }
    // Where the camera looks at the slot while it holds an item without poses of its own.
    const TransformValues& CameraStdPos() const { return cameraStdPos; }

private:
    void BindItem(EquipItem& newItem);
    void UnbindItem();
    void Choose(ItemID id);
    void RepairChoice();
    void ApplyEquip(bool select, bool withFX, bool withSFX);
    void PlayApplyEffect(bool withSFX);
    void ShowItem();
    void Squash(float progress);
    void OnClicked();

    EquipSlotType equipSlotType = EquipSlotType::HAND_R;
    TransformValues cameraStdPos;
    Ref<Node> go_filled; // The parts of the two looks.
    Ref<Node> go_empty;
    Color bgImgColorStd;

    ItemID selectedItemID_tuple{-1, 0};
    Ref<EquipItem> item;
    Ref<AbstractEquipment> equipment;
    TweenValue tween_onItemApply{0.4f, [this](float progress) { Squash(progress); }};
};

} // namespace game
