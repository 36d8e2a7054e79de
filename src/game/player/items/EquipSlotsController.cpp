/*
 * Slides the robot's slots in and out of the inventory, and decides which slot wears an item. The
 * slides form a chain in which each tween starts the next, and the end of the last one opens the
 * menu or hides the slots. FindAndUseSlotForItem is the way in for items: it picks the slot,
 * leaves the change itself to CheckClickedItem, and sees that a two-handed item takes both hands.
 * Init has to run before the first ShowUp, as it records the resting scale and positions that the
 * slides later overwrite.
 */
#include "game/player/items/EquipSlotsController.h"

#include "game/battle/camera/MainCamera.h"

namespace game {

void EquipSlotsController::Bind(Fields& fields) {
    fields.Required("equipSlots", equipSlots);
    fields.Required("showUpCurve", showUpCurve);
    fields.Required("curve_slotApplyItem", curve_slotApplyItem);
    fields.Optional("showUpTime", showUpTime);
    fields.Optional("hideDownTime", hideDownTime);
    fields.Optional("showUpDelayPercent", showUpDelayPercent);
    fields.Optional("slotsHiddenPosX", slotsHiddenPosX);
    fields.Optional("slotScaleDelta_applyItem", slotScaleDelta_applyItem);
}

void EquipSlotsController::Init() {
    inst = this;
    // Read before any slide runs, because Place changes the shield's scale.
    restScale = Slot(EquipSlotType::SHIELD).Owner().LocalScale().x;
    InitSlides();
    for (EquipSlot* slot : equipSlots) {
        slot->Init();
    }
    // This compares the two hands, so both slots must have restored their items by now.
    RepairTwoHanded();
    Deact();
}

void EquipSlotsController::InitSlides() {
    using enum EquipSlotType;
    constexpr std::array ORDER{HAND_R, HAND_L, ARMOUR_TOP, ARMOUR_BOTTOM};
    for (size_t i = 0; i < slides.size(); ++i) {
        Slide& slide = slides[i];
        slide.slot = ORDER[i];
        // The sides alternate: the right hand and the top armour wait at the negative x, the left
        // hand and the bottom armour at the positive one.
        slide.hiddenX = i % 2 == 0 ? -slotsHiddenPosX : slotsHiddenPosX;
        slide.shownX = Slot(slide.slot).Owner().AnchoredPosition().x;
        slide.tween.SetTo(1);
        slide.tween.onUpdate = [this, i](float shown) { Place(slides[i], shown); };
        // Each slide but the last carries an event that starts its successor, so starting the
        // front one sets off the whole chain.
        if (i + 1 < slides.size()) {
            slide.tween.tweenEvent.emplace([this, i] { slides[i + 1].tween.Start(); }, showUpDelayPercent);
        }
    }
    slides.back().tween.onComplete = [this] {
        // One handler serves both runs, and the direction tells whether the slots have just
        // arrived or just left.
        if (slides.back().tween.direction == Tween::Direction::FORWARD) {
            isMenuActive = true;
        } else {
            Deact();
        }
    };
}

void EquipSlotsController::Place(const Slide& slide, float shown) {
    Node& node = Slot(slide.slot).Owner();
    // With hiddenX at -600 and shownX at 200, a value of 0.5 puts the slot at -200. Its y is kept.
    node.SetAnchoredPosition({Lerp(slide.hiddenX, slide.shownX, shown), node.AnchoredPosition().y});
    // The shield has no slide of its own and grows or shrinks along with the top armour.
    if (slide.slot == EquipSlotType::ARMOUR_TOP) {
        Slot(EquipSlotType::SHIELD).Owner().SetLocalScale(restScale * shown);
    }
}

void EquipSlotsController::RunSlides(Tween::Direction direction, float time, const Easing& easing) {
    for (Slide& slide : slides) {
        // A run the other way that is still under way would end as if it were this one.
        slide.tween.Break();
        slide.tween.direction = direction;
        slide.tween.easing = easing;
        slide.tween.SetTime(time);
    }
    slides.front().tween.Start();
}

void EquipSlotsController::ShowUp() {
    for (EquipSlot* slot : equipSlots) {
        slot->Owner().SetActive(true);
        slot->Prepare();
    }
    menuVisible = true;
    // Sends all the slides to their hidden ends at once. Those late in the chain would otherwise
    // stand in full view until their turn came.
    for (const Slide& slide : slides) {
        Place(slide, 0);
    }
    RunSlides(Tween::Direction::FORWARD, showUpTime, showUpCurve);
}

void EquipSlotsController::HideDown() {
    if (menuVisible) {
        // This drops at once, while menuVisible holds until Deact runs at the end of the slide
        // out.
        isMenuActive = false;
        RunSlides(Tween::Direction::BACKWARD, hideDownTime, Easing::OutQuad);
    }
}

void EquipSlotsController::Deact() {
    for (EquipSlot* slot : equipSlots) {
        slot->Owner().SetActive(false);
    }
    menuVisible = false;
}

void EquipSlotsController::RepairTwoHanded() {
    const bool inRight = HandSlot(true).HoldsTwoHandedItem();
    // A two-handed item belongs in both hands or in neither. When just one hand holds such an
    // item, the other is given the same one, without effects or sound.
    if (inRight != HandSlot(false).HoldsTwoHandedItem()) {
        HandSlot(!inRight).CheckClickedItem(HandSlot(inRight).selectedItem(), false, false);
    }
}

std::vector<EquipSlot*> EquipSlotsController::SlotsHolding(const EquipItem& item) const {
    std::vector<EquipSlot*> holders;
    for (EquipSlot* slot : equipSlots) {
        // The full id is compared, so another copy of the same base item does not count. A
        // two-handed item normally yields both hand slots.
        if (slot->CheckIfSelectedItem(item, false)) {
            holders.push_back(slot);
        }
    }
    return holders;
}

EquipSlot* EquipSlotsController::FindFirstSlotWithItem(const EquipItem& item,
                                                       bool checkByPrimaryItemID_only) const {
    const auto found = std::ranges::find_if(equipSlots, [&](EquipSlot* slot) {
        return slot->CheckIfSelectedItem(item, checkByPrimaryItemID_only);
    });
    return found == equipSlots.end() ? nullptr : found->Get();
}

EquipSlot* EquipSlotsController::FindUpgradeableSlot() const {
    const auto found =
        std::ranges::find_if(equipSlots, [](EquipSlot* slot) { return slot->HasUpgradeableItem(); });
    return found == equipSlots.end() ? nullptr : found->Get();
}

void EquipSlotsController::FindAndUseSlotForItem(EquipItem& item, bool inventoryMenuActive,
                                                 std::optional<EquipSlotType> certainSlotWish) {
    if (item.IsTwoHanded()) {
        // Both hands get the same call, so a worn item leaves both and a new one enters both. Only
        // the first call asks for sound, which keeps it from playing twice.
        HandSlot(true).CheckClickedItem(&item, true, true);
        HandSlot(false).CheckClickedItem(&item, true, false);
    } else {
        // A one-handed weapon replaces the item in one hand only, which would leave a two-handed
        // one in the other. Armour does not touch the hands.
        if (item.IsWeapon()) {
            TakeOffTwoHanded();
        }
        EquipSlot& slot = Slot(ChooseSlot(item, certainSlotWish));
        slot.CheckClickedItem(&item, true, true);
        if (inventoryMenuActive) {
            UpdateCamPos(slot);
        }
    }
    if (inventoryMenuActive) {
        putOnFromList.Raise();
    }
}

void EquipSlotsController::TakeOffTwoHanded() {
    for (const bool right : {true, false}) {
        if (EquipSlot& slot = HandSlot(right); slot.HoldsTwoHandedItem()) {
            // Handing a slot the item it already holds makes CheckClickedItem take it off.
            slot.CheckClickedItem(slot.selectedItem(), true, false);
        }
    }
}

EquipSlotType EquipSlotsController::ChooseSlot(const EquipItem& item,
                                               std::optional<EquipSlotType> wish) const {
    // A slot with any copy of the same base item comes before restrictions and wishes. A second
    // copy thus replaces the first instead of being worn beside it, and the very same copy is
    // taken off.
    if (const EquipSlot* holder = FindFirstSlotWithItem(item, true)) {
        return holder->SlotType();
    }
    if (!item.IsWeapon()) {
        // The cast needs each armour kind to have the same number in EquipType as its slot has in
        // EquipSlotType. Reordering either enum alone would send armour to the wrong slot.
        return static_cast<EquipSlotType>(item.Kind());
    }
    if (item.RestrictedSlot() || wish) {
        // The item's own restriction outranks the caller's wish.
        return item.RestrictedSlot() ? *item.RestrictedSlot() : *wish;
    }
    // Melee weapons prefer the right hand and guns the left. The preferred hand is passed over
    // only when it is filled and the other is free, so with both filled a gun replaces what the
    // left hand holds.
    const bool prefersRight = item.Kind() == EquipType::WEAPON_MEELE;
    const EquipSlot& preferred = HandSlot(prefersRight);
    const EquipSlot& other = HandSlot(!prefersRight);
    return (preferred.NotEmpty() && !other.NotEmpty() ? other : preferred).SlotType();
}

void EquipSlotsController::DeselectThisItemFromAllSlots(EquipItem& item, bool withFX) {
    bool withSFX = withFX;
    // SlotsHolding returns a list of its own, so emptying slots does not disturb the loop. After
    // the first slot, std::exchange has turned the sound off for the rest.
    for (EquipSlot* slot : SlotsHolding(item)) {
        slot->CheckClickedItem(&item, withFX, std::exchange(withSFX, false));
    }
}

void EquipSlotsController::RenewItemDataForAllSlots(const EquipItem& item) {
    for (EquipSlot* slot : equipSlots) {
        slot->RenewItemData(item);
    }
}

void EquipSlotsController::MakeOnlyThisSlotInteractable(const EquipSlot* only) {
    for (EquipSlot* slot : equipSlots) {
        // A null `only` makes every slot unresponsive.
        slot->SetInteractable(slot == only);
    }
}

void EquipSlotsController::SquashUpgradeMarks(Vec3 scale) const {
    for (EquipSlot* slot : equipSlots) {
        slot->SquashUpgradeMark(scale);
    }
}

void EquipSlotsController::MakeAllSlotsInteractable() {
    for (EquipSlot* slot : equipSlots) {
        slot->SetInteractable(true);
    }
}

void EquipSlotsController::UpdateCamPos(const EquipSlot& slot) const {
    const EquipItem* item = slot.selectedItem();
    const size_t poseCount = item ? item->CameraPoses().size() : 0;
    // Only a list of several poses is indexed by slot. With one pose or none the index is 0 for
    // any slot, so the check below passes.
    const size_t index = poseCount > 1 ? static_cast<size_t>(slot.SlotType()) : 0;
    // A slot past HAND_L has no pose in a list made for the two hands, so the camera stays where
    // it is.
    if (index <= static_cast<size_t>(EquipSlotType::HAND_L)) {
        MainCamera::inst->GoUpgradePos(poseCount == 0 ? slot.CameraStdPos() : item->CameraPoses()[index]);
    }
}

} // namespace game
