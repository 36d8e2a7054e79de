/*
 * Keeps a slot's saved choice, its bound item and that item's equipment in step. The choice is an
 * id, and the item and equipment are looked up from it in the pools, which therefore have to be
 * filled before Init. CheckClickedItem changes the choice, has the equipment put on or taken off,
 * and ends in Prepare, which binds again and redraws. A tap on the slot itself changes nothing
 * here and only raises itemClicked.
 */
#include "game/player/items/EquipSlot.h"

#include "game/core/lessons/Lessons.h"
#include "game/core/save/PlayerPrefsController.h"
#include "game/core/sound/SoundPlayer.h"
#include "game/player/items/EquipSlotsController.h"
#include "game/player/items/EquipTypePoolsController.h"
#include "game/player/robot/UpgradeFX.h"

namespace game {

void EquipSlot::Bind(Fields& fields) {
    ItemTile::Bind(fields);
    fields.Required("equipSlotType", equipSlotType);
    fields.Required("cameraStdPos", cameraStdPos);
    fields.Required("go_filled", go_filled);
    fields.Required("go_empty", go_empty);
}

void EquipSlot::Init() {
    button->onClick = [this] { OnClicked(); };
    bgImgColorStd = img_bg->GetColor();
    selectedItemID_tuple = PlayerPrefsController::GetEquipSlot_SelectedItemID(equipSlotType);
    // An empty choice is saved again with its subID set to 0. An id whose item is not found is
    // left alone until Prepare mends it.
    if (!NotEmpty()) {
        Choose({selectedItemID_tuple.baseID, 0});
    } else if (EquipItem* saved = EquipTypePoolsController::inst->GetItemByTupleID(selectedItemID_tuple)) {
        BindItem(*saved);
    }
}

void EquipSlot::Prepare() {
    // RepairChoice leaves either an empty choice or the id of an item just taken from the pools.
    // The lookup below relies on that when it dereferences the result.
    if (NotEmpty() && !EquipTypePoolsController::inst->GetItemByTupleID(selectedItemID_tuple)) {
        RepairChoice();
    }
    if (NotEmpty()) {
        BindItem(*EquipTypePoolsController::inst->GetItemByTupleID(selectedItemID_tuple));
    } else {
        UnbindItem();
    }
    ShowItem();
}

void EquipSlot::RepairChoice() {
    const std::string_view slotName = EnumName(equipSlotType);
    const auto [baseID, subID] = selectedItemID_tuple;
    Log::Info("FIXING PROBLEM IN SLOT: {}  WITH ITEM:  {}.{}", slotName, baseID, subID);
    if (const EquipItem* other = EquipTypePoolsController::inst->GetFirstItemOfPrimaryID(baseID)) {
        // The replacement is another copy of the same base item: a slot saved with 5.3 may end up
        // with 5.1.
        Choose(other->TupleID());
        Log::Info("ITEM IN SLOT: {}  CHANGED TO: {}.{}", slotName, baseID, other->TupleID().subID);
    } else {
        Log::Info("PROBLEM WITH SLOT: {}  NO ITEM FOUND", slotName);
        Choose({});
    }
}

void EquipSlot::Choose(ItemID id) {
    selectedItemID_tuple = id;
    PlayerPrefsController::SetEquipSlot_SelectedItemID(equipSlotType, id);
}

void EquipSlot::BindItem(EquipItem& newItem) {
    // A different item must first release the old one, whose selectedInSlot would otherwise still
    // point here. Binding the held item again just refreshes the links.
    if (item != &newItem) {
        UnbindItem();
    }
    item = &newItem;
    item->selectedInSlot = this;
    equipment = EquipTypePoolsController::inst->GetAbstractEquipmentForItem(newItem);
    if (equipment) {
        equipment->equipItem = item;
    }
}

void EquipSlot::UnbindItem() {
    if (item) {
        item->selectedInSlot = nullptr;
    }
    if (equipment) {
        equipment->equipItem = nullptr;
    }
    item = nullptr;
    equipment = nullptr;
}

void EquipSlot::CheckClickedItem(EquipItem* clickedItem, bool withFX, bool withSFX) {
    // An item without a restriction passes, because value_or falls back to this slot's own type.
    if (!clickedItem || clickedItem->RestrictedSlot().value_or(equipSlotType) != equipSlotType) {
        return;
    }
    // Whether it is about to be taken off or replaced, the held item gets its card back in the
    // list.
    if (item) {
        item->Owner().SetActive(true);
    }
    // Equals is false for null, so an empty slot goes on to the second branch.
    if (clickedItem->Equals(item)) {
        item->ShowWornMark(false);
        // Only the saved choice is cleared at this point. The item and equipment stay bound so
        // that Unselect can still read the stats; Prepare unbinds them afterwards.
        Choose({});
        ApplyEquip(false, withFX, withSFX);
    } else {
        clickedItem->Owner().SetActive(false);
        // Binding comes before ApplyEquip, as SelectThisEquip needs equipItem to be set.
        BindItem(*clickedItem);
        Choose(clickedItem->TupleID());
        ApplyEquip(true, withFX, withSFX);
    }
    Prepare();
}

void EquipSlot::ApplyEquip(bool select, bool withFX, bool withSFX) {
    // An item without equipment skips both calls but still gets the effect and the lesson check.
    if (equipment && select) {
        equipment->SelectThisEquip();
    } else if (equipment) {
        equipment->Unselect();
    }
    if (withFX) {
        PlayApplyEffect(withSFX);
    }
    Lessons::inst->CheckEquipItemIsSelected();
}

void EquipSlot::PlayApplyEffect(bool withSFX) {
    UpgradeFX::inst->Play(equipSlotType, withSFX);
    tween_onItemApply.Start();
}

bool EquipSlot::CheckIfSelectedItem(const EquipItem& other, bool checkByPrimaryItemID_only) const {
    // By base id any copy matches, so a slot holding 5.1 answers true for 5.3. By the full id it
    // answers false.
    return checkByPrimaryItemID_only ? selectedItemID_tuple.baseID == other.GetUniqueID()
                                     : selectedItemID_tuple == other.TupleID();
}

bool EquipSlot::HasUpgradeableItem() const {
    return item && EquipSlotsController::inst->CanUpgrade(*item);
}

void EquipSlot::RenewItemData(const EquipItem& renewed) {
    if (renewed.Equals(item)) {
        ShowItem();
        PlayApplyEffect(true);
    }
}

void EquipSlot::UpdateItemLvlTxt() {
    // Callers may find this slot by its saved id, which can be set while no item is bound.
    if (item) {
        WriteLevel(item->currUpgradeLevel());
    }
}

void EquipSlot::ShowItem() {
    go_filled->SetActive(item);
    go_empty->SetActive(!item);
    go_itemLvl->SetActive(item);
    img_equip->SetEnabled(item);
    img_equip->SetPicture(item ? item->ItemPicture() : nullptr);
    img_bg->SetColor(item ? item->GetRarityColor(false) : bgImgColorStd);
    go_notification_newItem->SetActive(item &&
                                       PlayerPrefsController::CheckIfEquipItemIsUnseen(selectedItemID_tuple));
    go_notification_lvlUp->SetActive(HasUpgradeableItem());
    UpdateItemLvlTxt();
}

void EquipSlot::Squash(float progress) {
    const float stretch = EquipSlotsController::Stretch(progress);
    // Height gains what width loses: at a rest scale of 1, a stretch of 0.2 gives 0.8 by 1.2. The
    // depth is unchanged.
    Owner().SetLocalScale(Vec3(EquipSlotsController::inst->slotScaleStd()) + Vec3(-stretch, stretch, 0));
}

void EquipSlot::OnClicked() {
    if (EquipSlotsController::inst->menuActive() && item) {
        itemClicked.Raise(*item);
    }
}

} // namespace game
