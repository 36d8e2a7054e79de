/*
 * Puts an item on or takes it off, and shows the buttons that apply to it. Each press asks the
 * callback given to Init for its item, acts through EquipSlotsController and calls PrepareBtnEquip
 * to match the result.
 */
#include "game/inventory/items/EquipButtons.h"

#include "game/core/sound/SoundPlayer.h"
#include "game/player/items/EquipSlotsController.h"

namespace game {

void EquipButtons::Pair::Bind(Fields& fields) {
    fields.Required("equip", equip);
    fields.Required("remove", remove);
}

// Shows one button of a pair that is in use, and neither of a pair that is not.
void EquipButtons::Pair::Show(bool isUsed, bool isWorn) const {
    equip->Owner().SetActive(isUsed && !isWorn);
    remove->Owner().SetActive(isUsed && isWorn);
}

void EquipButtons::Bind(Fields& fields) {
    fields.Required("single", single);
    fields.Required("left", left);
    fields.Required("right", right);
    fields.Required("go_equipped", go_equipped);
}

void EquipButtons::Init(std::function<EquipItem*()> target) {
    pressedItem = std::move(target);
    Listen(single, std::nullopt);
    Listen(left, EquipSlotType::HAND_L);
    Listen(right, EquipSlotType::HAND_R);
}

void EquipButtons::Listen(const Pair& pair, std::optional<EquipSlotType> hand) {
    // The single pair passes no hand, which leaves the slot to FindAndUseSlotForItem.
    pair.equip->onClick = [this, hand] { Equip(hand); };
    pair.remove->onClick = [this] { OnItemRemoveClicked(); };
}

void EquipButtons::PrepareBtnEquip(const EquipItem& item) {
    const EquipSlot* slot = item.SelectedSlot();
    // A one-handed weapon without a restricted slot uses the two hand pairs, and everything else
    // the single one. When such a weapon is in the left hand, the left pair offers to remove it
    // and the right pair to equip it.
    const bool fitsEitherHand = item.IsWeapon() && !item.IsTwoHanded() && !item.RestrictedSlot();
    single.Show(!fitsEitherHand, slot != nullptr);
    left.Show(fitsEitherHand, slot && slot->SlotType() == EquipSlotType::HAND_L);
    right.Show(fitsEitherHand, slot && slot->SlotType() == EquipSlotType::HAND_R);
    go_equipped->SetActive(slot != nullptr);
}

void EquipButtons::Equip(std::optional<EquipSlotType> hand) {
    if (EquipItem* item = pressedItem()) {
        SoundPlayer::inst()->PlayButtonClick();
        // Taken out of its slots first, so that a weapon changing hands does not stay in the old
        // one as well.
        EquipSlotsController::inst->DeselectThisItemFromAllSlots(*item, false);
        EquipSlotsController::inst->FindAndUseSlotForItem(*item, true, hand);
        PrepareBtnEquip(*item);
    }
}

void EquipButtons::OnItemRemoveClicked() {
    if (EquipItem* item = pressedItem()) {
        SoundPlayer::inst()->PlayButtonClick();
        EquipSlotsController::inst->DeselectThisItemFromAllSlots(*item, true);
        PrepareBtnEquip(*item);
    }
}

} // namespace game
