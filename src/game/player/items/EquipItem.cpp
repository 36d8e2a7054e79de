/*
 * Sets up one owned item from the save store, keeps its card in step with its state and runs its
 * unlocking. Init loads the paid amount early, because the unlock button and Prepare both depend
 * on IsUnlocked. Payment by coins or by videos ends in SetAsUnlocked, which saves the result and
 * can signal it to listeners. The setters for level and rarity write to the store and then redraw
 * what shows the value.
 */
#include "game/player/items/EquipItem.h"

#include "game/core/GameLoop.h"
#include "game/core/save/PlayerPrefsController.h"
#include "game/core/sound/SoundPlayer.h"
#include "game/player/items/AbstractEquipment.h"
#include "game/player/items/EquipSlotsController.h"
#include "game/player/items/EquipTypePoolsController.h"
#include "game/publishing/ads/AdsController.h"
#include "game/ui/popups/OopsMsg.h"

namespace game {

void EquipItem::Bind(Fields& fields) {
    ItemTile::Bind(fields);
    fields.Required("Item_Unique_ID", Item_Unique_ID);
    fields.Required("itemName", itemName);
    fields.Optional("Unlock_Type", Unlock_Type);
    fields.Optional("Price", Price);
    fields.Optional("slotRestrict", slotRestrict);
    fields.Optional("twoHandsWeapon", twoHandsWeapon);
    fields.Optional("equipment", equipment);
    fields.Optional("camSpecifiedPositions", camSpecifiedPositions);
    fields.Required("upgradeableSpecs", upgradeableSpecs);
    fields.Required("kindIcon", kindIcon);
    fields.Required("mergeUnavailableNotif", mergeUnavailableNotif);
    fields.Required("selectedInSlotNotif", selectedInSlotNotif);
    fields.Carry("equipType", equipType);
    fields.Check(Item_Unique_ID >= 0, "a negative id stands for an empty slot");
}

void EquipItem::Init(EquipType eqType, int subID, int basePrefabID) {
    equipType = eqType;
    basePrefabID_inList = basePrefabID;
    itemID_tuple = {Item_Unique_ID, subID};
    // An unpaid item priced at -300 would count as unlocked, since 0 >= -300. Outside the editor
    // it becomes 300, and so stays locked until paid for.
    if (!GameLoop::isEditor) {
        Price = std::abs(Price);
    }
    paidAmount = PlayerPrefsController::GetItemID_PaidAmount(itemID_tuple);

    kindIcon->SetActive(true);
    button->onClick = [this] { clicked.Raise(*this); };
    InitUnlockButton();

    currLevel = PlayerPrefsController::GetItemLevel(itemID_tuple);
    UpdateLvlTxt();
    // The setter also paints the background. It has to come before InitSpecs, which reads
    // rarityLevel.
    SetCurrRarityLevel(PlayerPrefsController::GetItemRarityLevel(itemID_tuple));
    InitSpecs();
    Prepare(false);
}

void EquipItem::InitSpecs() {
    for (EquipmentSpec& spec : upgradeableSpecs) {
        spec.Init(itemID_tuple, rarityLevel, true);
    }
}

void EquipItem::InitUnlockButton() {
    Node* pattern = EquipTypePoolsController::inst->UnlockButtonFor(Unlock_Type);
    // In both cases unlockButton stays null, which Prepare allows for.
    if (IsUnlocked() || !pattern) {
        return;
    }
    unlockButton = &pattern->Clone(&Owner()).Require<MyButton>();
    if (Unlock_Type == ItemUnlockType::ADS) {
        unlockButton->onDown = [this] { UnlockForVideo(); };
    } else {
        unlockButton->onClick = [this] { UnlockForCoins(); };
    }
}

void EquipItem::Prepare(bool deactUnseen) {
    // With deactUnseen the mark is hidden whatever the store says.
    go_notification_newItem->SetActive(!deactUnseen &&
                                       PlayerPrefsController::CheckIfEquipItemIsUnseen(itemID_tuple));
    button->SetEnabled(IsUnlocked());
    go_itemLvl->SetActive(IsUnlocked());
    if (!unlockButton) {
        return;
    }
    unlockButton->Owner().SetActive(!IsUnlocked());
    if (!IsUnlocked()) {
        // For a video item paidAmount is the number of videos watched, so one of three reads
        // "1/3". A coin item shows just its price.
        const bool countsVideos = Unlock_Type == ItemUnlockType::ADS;
        unlockButton->Owner().GetInChildren<Text>()->SetText(
            countsVideos ? fmt::format("{}/{}", paidAmount, Price) : std::to_string(Price));
    }
}

float EquipItem::GetSpecValue(int specID) const {
    // The search goes by the stat's id, not its place in the list. Through ScaledSpec, the -1 for
    // a missing stat arrives as -0.01.
    const auto spec = std::ranges::find(upgradeableSpecs, specID, &EquipmentSpec::itemSpecID);
    return spec == upgradeableSpecs.end() ? -1 : spec->currValue();
}

void EquipItem::SetCurrUpgradeLevel(int level) {
    currLevel = level;
    PlayerPrefsController::SetItemLevel(itemID_tuple, level);
    UpdateLvlTxt();
}

void EquipItem::SetCurrRarityLevel(int rarityLvl) {
    rarityLevel = rarityLvl;
    PlayerPrefsController::SetItemRarityLevel(itemID_tuple, rarityLvl);
    img_bg->SetColor(GetRarityColor(false));
}

void EquipItem::UpdateLvlTxt() {
    WriteLevel(currLevel);
    // A two-handed item is held by both hand slots, but selectedInSlot can name only one of them.
    // Hence the label is refreshed in each slot that holds the item.
    if (selectedInSlot) {
        for (EquipSlot* slot : EquipSlotsController::inst->SlotsHolding(*this)) {
            slot->UpdateItemLvlTxt();
        }
    }
}

std::string EquipItem::GetRarityLvlName(bool getNext) const {
    return EquipTypePoolsController::inst->Get_Rarity_Name(rarityLevel + (getNext ? 1 : 0));
}

Color EquipItem::GetRarityColor(bool getNext) const {
    return EquipTypePoolsController::inst->Get_Rarity_Color(rarityLevel + (getNext ? 1 : 0));
}

void EquipItem::SetAsUnlocked(bool withFX) {
    // The largest int meets any price, so a later price rise in the catalogue cannot lock the item
    // again.
    paidAmount = PAID_IN_FULL;
    PlayerPrefsController::SetItemID_PaidAmount(itemID_tuple, paidAmount);
    // Without the effects the card keeps its old look until the next Prepare.
    if (withFX) {
        Prepare(false);
        unlocked.Raise(*this);
    }
}

void EquipItem::UnlockForCoins() {
    SoundPlayer::inst()->PlayButtonClick();
    // Having exactly the price is enough.
    if (PlayerPrefsController::golda < Price) {
        OopsMsg::inst->ShowUp(OopsMsg::COINS_OOPS);
        return;
    }
    PlayerPrefsController::AddGolda(-Price, true, true);
    SetAsUnlocked(true);
}

void EquipItem::UnlockForVideo() {
    SoundPlayer::inst()->PlayButtonClick();
    if (AdsController::CheckVideoReady()) {
        AdsController::inst->ShowRewardedAd([this] { OnVideoWatched(); });
    }
}

void EquipItem::OnVideoWatched() {
    // At a price of 3, the first two videos save 1 and 2 and announce 2 and then 1 left. The third
    // unlocks the item, and PAID_IN_FULL is saved in place of 3.
    ++paidAmount;
    if (IsUnlocked()) {
        SetAsUnlocked(true);
        return;
    }
    PlayerPrefsController::SetItemID_PaidAmount(itemID_tuple, paidAmount);
    Prepare(false);
    const int left = Price - paidAmount;
    OopsMsg::inst->ShowUp(fmt::format("再多{}个{} 解锁!", left, left > 1 ? "ads" : "ad"), 1.2f);
    partlyPaid.Raise(*this);
}

} // namespace game
