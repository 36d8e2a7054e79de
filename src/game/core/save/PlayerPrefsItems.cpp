// The save store's operations for items, outfits and loot boxes.

#include "game/core/save/PlayerPrefsController.h"
#include "game/core/save/SaveKeys.h"

namespace game {

void PlayerPrefsController::SetMergeUnlocked() {
    // The field and the stored key change together, so code that reads the field sees the unlock
    // at once, without reading the store again. Nothing in this method can lock it again.
    mergeUnlocked = true;
    keys::MERGE_UNLOCKED.Write(true);
}

// The count is kept per base ID, so all instances of a model share one number, unlike the alive,
// level and rarity keys, which take the whole ItemID.
int PlayerPrefsController::GetEquipItemInstancesQuantity(int baseItemID) {
    return keys::EQUIP_ITEM_ID_INSTANCES_QUANT(baseItemID).Read();
}

void PlayerPrefsController::SetEquipItemInstancesQuantity(int baseItemID, int quantity) {
    keys::EQUIP_ITEM_ID_INSTANCES_QUANT(baseItemID).Write(quantity);
}

// False can mean either a stored "not alive" or a missing entry that falls back to the key's
// default; IsItem_ID_Instance_recorded tells the two apart.
bool PlayerPrefsController::GetItem_ID_Instance_isAlive(ItemID item) {
    return keys::EQUIP_ITEM_ID_INSTANCE_IS_ALIVE(item).Read();
}

bool PlayerPrefsController::IsItem_ID_Instance_recorded(ItemID item) {
    // This asks whether the key exists, not what it holds: an instance written as not alive is
    // stored as -1 and still counts as recorded.
    return keys::EQUIP_ITEM_ID_INSTANCE_IS_ALIVE(item).IsStored();
}

void PlayerPrefsController::SetItem_ID_Instance_isAlive(ItemID item, bool alive) {
    keys::EQUIP_ITEM_ID_INSTANCE_IS_ALIVE(item).Write(alive);
}

ItemID PlayerPrefsController::GetEquipSlot_SelectedItemID(EquipSlotType slot) {
    // The ItemID is rebuilt from two keys, base ID first and sub ID second, so both must describe
    // the same selection.
    return {keys::EQUIPSLOT_SELECTED_ITEM_ID(slot).Read(), keys::EQUIPSLOT_SELECTED_ITEM_SUB_ID(slot).Read()};
}

void PlayerPrefsController::SetEquipSlot_SelectedItemID(EquipSlotType slot, ItemID item) {
    // Both halves are rewritten even if just one differs; a new base ID left beside the old sub ID
    // would select another instance.
    keys::EQUIPSLOT_SELECTED_ITEM_ID(slot).Write(item.baseID);
    keys::EQUIPSLOT_SELECTED_ITEM_SUB_ID(slot).Write(item.subID);
}

int PlayerPrefsController::GetItemID_PaidAmount(ItemID item) {
    return keys::ITEM_PAID_AMOUNT(item).Read();
}

void PlayerPrefsController::SetItemID_PaidAmount(ItemID item, int paidAmount) {
    keys::ITEM_PAID_AMOUNT(item).Write(paidAmount);
}

int PlayerPrefsController::GetItemLevel(ItemID item) {
    return keys::EQUIP_ITEM_LEVEL(item).Read();
}

void PlayerPrefsController::SetItemLevel(ItemID item, int itemLevel) {
    keys::EQUIP_ITEM_LEVEL(item).Write(itemLevel);
}

int PlayerPrefsController::GetItemRarityLevel(ItemID item) {
    return keys::EQUIP_ITEM_RARITY_LEVEL(item).Read();
}

void PlayerPrefsController::SetItemRarityLevel(ItemID item, int rarityLevel) {
    keys::EQUIP_ITEM_RARITY_LEVEL(item).Write(rarityLevel);
}

int PlayerPrefsController::GetItemSpecLevel(int specID, ItemID item) {
    // The key takes the item before the spec, the reverse of this method's parameters. Item {12,
    // 3} with spec 5 gives the suffix "12_3_5", and {12, 0} gives "12_5". The setter has to keep
    // the same order to reach the same entry.
    return keys::EQUIP_ITEM_SPEC_LEVEL(item, specID).Read();
}

void PlayerPrefsController::SetItemSpecLevel(int specID, ItemID item, int specLevel) {
    keys::EQUIP_ITEM_SPEC_LEVEL(item, specID).Write(specLevel);
}

bool PlayerPrefsController::CheckIfEquipItemIsUnseen(ItemID item) {
    return keys::NEW_UNSEEN_EQUIP(item).Read();
}

void PlayerPrefsController::SetEquipItemUnseenState(ItemID item, bool unseen) {
    keys::NEW_UNSEEN_EQUIP(item).Write(unseen);
}

int PlayerPrefsController::GetUpgradeCardsOfEquipType(EquipType kind) {
    return keys::UPGRADE_CARDS_OF_EQUIPTYPE(kind).Read();
}

void PlayerPrefsController::SetUpgradeCardsOfEquipType(EquipType kind, int amount) {
    keys::UPGRADE_CARDS_OF_EQUIPTYPE(kind).Write(amount);
}

int PlayerPrefsController::GetOutfitPaidAmount(CustomizationType kind, int outfitID) {
    return keys::OUTFIT_PAID_AMOUNT_OF_TYPE_AND_ID(kind, outfitID).Read();
}

void PlayerPrefsController::SetOutfitPaidAmount(CustomizationType kind, int outfitID, int paidAmount,
                                                bool write) {
    // `write` decides whether the store is flushed now, not whether the value is set. A caller
    // that changes several outfits can pass false and let the last call flush.
    keys::OUTFIT_PAID_AMOUNT_OF_TYPE_AND_ID(kind, outfitID).Write(paidAmount, write);
}

bool PlayerPrefsController::CheckIfOutfitIsUnseen(CustomizationType kind, int outfitID) {
    return keys::NEW_UNSEEN_OUTFIT_OF_TYPE_AND_ID(kind, outfitID).Read();
}

void PlayerPrefsController::SetOutfitUnseenState(CustomizationType kind, int outfitID, bool unseen,
                                                 bool write) {
    keys::NEW_UNSEEN_OUTFIT_OF_TYPE_AND_ID(kind, outfitID).Write(unseen, write);
}

int PlayerPrefsController::GetSelectedOutfitIdOfType(CustomizationType kind) {
    return keys::OUTFIT_SELECTED_ID_OF_TYPE(kind).Read();
}

void PlayerPrefsController::SetSelectedOutfitIdOfType(CustomizationType kind, int outfitID) {
    keys::OUTFIT_SELECTED_ID_OF_TYPE(kind).Write(outfitID);
}

int PlayerPrefsController::GetGuaranteeItemIDforLBtype(LootBoxType box) {
    return keys::GUARANTEE_ITEM_ID_FOR_LBTYPE(box).Read();
}

void PlayerPrefsController::SetGuaranteeItemIDforLBtype(LootBoxType box, int itemID) {
    // The guarantee is kept per box type as a plain item number, with no sub ID, so it names a
    // model and not an instance.
    keys::GUARANTEE_ITEM_ID_FOR_LBTYPE(box).Write(itemID);
}

int PlayerPrefsController::GetGuaranteeStepsLeftForLBtype(LootBoxType box) {
    return keys::GUARANTEE_STEPS_LEFT_FOR_LBTYPE(box).Read();
}

void PlayerPrefsController::SetGuaranteeStepsLeftForLBtype(LootBoxType box, int stepsLeft) {
    // The number is stored as given: counting down and starting over are left to the caller.
    keys::GUARANTEE_STEPS_LEFT_FOR_LBTYPE(box).Write(stepsLeft);
}

} // namespace game
