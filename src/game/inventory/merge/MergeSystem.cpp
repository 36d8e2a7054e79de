/*
 * Takes items from the list into the incoming slots, lets ChooseSurvivor keep the resulting slot
 * and the controls in step with them, and fuses them once the animation gets there. StartMerging
 * sets the slots shaking, the end of the resulting slot's shake calls ProceedMerging, and the
 * show's onRevealed calls OnResultRevealed, which frees the panel. After a merge the resulting
 * slot alone still holds an item, and the next tap, reset or equip starts from that. Through
 * CanClick, isMerging holds back the buttons, new items and closing from the first step to the
 * last.
 */
#include "game/inventory/merge/MergeSystem.h"

#include <algorithm>

#include "game/core/lessons/Lessons.h"
#include "game/core/save/PlayerPrefsController.h"
#include "game/core/sound/SoundPlayer.h"
#include "game/inventory/InventoryNews.h"
#include "game/inventory/items/ItemsScrollListController.h"
#include "game/inventory/merge/FlaskBtn.h"
#include "game/inventory/merge/MergeControls.h"
#include "game/inventory/merge/MergeItemSlot.h"
#include "game/inventory/merge/MergeShow.h"
#include "game/inventory/merge/Unfolding.h"
#include "game/player/items/EquipSlotsController.h"
#include "game/ui/popups/OopsMsg.h"

namespace game {
namespace {

using Stage = MergeControls::Stage;

constexpr float SHAKE_STAGGER = 0.3f;
constexpr float TOAST_Y = -600;

ItemsScrollListController& List() {
    return *ItemsScrollListController::inst;
}

void ReturnToList(EquipItem& item) {
    item.Owner().SetActive(true);
    item.Owner().SetLocalScale(1);
    item.ShowWornMark(item.SelectedSlot() != nullptr);
}

} // namespace

void MergeSystem::Bind(Fields& fields) {
    fields.Required("unfolding", unfolding);
    fields.Required("controls", controls);
    fields.Required("show", show);
    fields.Required("mSlots_incoming", mSlots_incoming);
    fields.Required("mSlot_resulting", mSlot_resulting);
    fields.Required("inventoryMenuCollider", inventoryMenuCollider);
}

void MergeSystem::Init() {
    inst = this;
    controls->btn_close->onClick = Guarded([this] { HideDown(); });
    // Reset and the button that accepts a result share one handler, since both empty the slots and
    // set the list up for a new merge.
    controls->btn_reset->onClick = controls->btn_mergeOk->onClick = Guarded([this] { OnReset(); });
    controls->btn_merge->onClick = Guarded([this] { StartMerging(); });

    for (MergeItemSlot* slot : mSlots_incoming) {
        slot->Init();
        slot->releaseBtn->onClick = Guarded([this, slot] { Release(*slot); });
    }
    mSlot_resulting->Init();
    // The resulting slot gets the longest delay in StartMerging, so the end of its shake carries
    // the merge on.
    mSlot_resulting->onShakeEnd = [this] { ProceedMerging(); };

    show->Init();
    show->btn_TapToEquip->onClick = Guarded([this] { EquipResult(); });
    show->onRevealed = [this] { OnResultRevealed(); };

    // ShowUp and HideDown raise the collider, and the end of either movement takes it away again.
    unfolding->panel.onShown =
        unfolding->panel.onHidden = [this] { inventoryMenuCollider->SetActive(false); };
    unfolding->panel.Deact();
}

const FlowChecker& MergeSystem::flowChecker() const {
    return unfolding->panel;
}

bool MergeSystem::CanClick() const {
    return flowChecker().IsOn() && !isMerging;
}

// CanClick is asked at each press and not here, so Init can wrap the buttons once for good. A
// refused press makes no sound either.
Action MergeSystem::Guarded(Action handler) {
    return [this, handler = std::move(handler)] {
        if (CanClick()) {
            SoundPlayer::inst()->PlayButtonClick();
            handler();
        }
    };
}

void MergeSystem::SetExitsLocked(bool locked) {
    controls->btn_close->SetInteractable(!locked);
    controls->btn_reset->SetInteractable(!locked);
    for (MergeItemSlot* slot : mSlots_incoming) {
        slot->releaseBtn->SetInteractable(!locked);
    }
}

Node& MergeSystem::go_btnMerge() const {
    return controls->btn_merge->Owner();
}

// Opening and closing.

bool MergeSystem::ShowUp() {
    // A second call while the panel is open must not get as far as OnReset, which would empty the
    // slots.
    if (!flowChecker().IsOff()) {
        return false;
    }
    unfolding->Open();
    inventoryMenuCollider->SetActive(true);
    OnReset();
    Lessons::inst->OnMergeSystemShowUp();
    return true;
}

bool MergeSystem::HideDown() {
    if (!CanClick()) {
        return false;
    }
    unfolding->Close();
    inventoryMenuCollider->SetActive(true);
    ClearSlots();
    List().ToggleItems_ForInvMenu();
    // Relies on the last CheckMergeAvailable, which ProceedMerging repeats after each merge.
    FlaskBtn::inst->OnMergeMenuClose(!mergeableItems.empty());
    return true;
}

void MergeSystem::Dismiss() {
    // If the panel takes the request for later, HideDown runs once it is shown. Otherwise it runs
    // now, and its refusal during a merge is dropped.
    if (!unfolding->panel.PutOffUntilShown([this] { HideDown(); })) {
        HideDown();
    }
}

// What can be merged.

bool MergeSystem::CheckMergeAvailable() {
    // Kept for CheckAndSetMergeNotifForItem and HideDown, which do not search again, so this has
    // to run anew when the items change.
    mergeableItems = merge::MergeableItems();
    return !mergeableItems.empty();
}

bool MergeSystem::CheckAndSetMergeNotifForItem(EquipItem& item, const EquipItem* itemToCompare) const {
    // Compares addresses, so another item with the same properties does not count as this one.
    const bool isInGroup =
        std::ranges::any_of(mergeableItems, [&](EquipItem* other) { return other == &item; });
    const bool isMergeable = isInGroup && (!itemToCompare || merge::AreAlike(item, *itemToCompare));
    item.ShowMergeUnavailableMark(!isMergeable);
    return isMergeable;
}

bool MergeSystem::CheckSelectedInMsolt(const EquipItem& item) const {
    const auto holdsIt = [&](MergeItemSlot* slot) { return slot->itemToMerge() == &item; };
    // The resulting slot is asked too, because after a merge it is the only one that holds the
    // item.
    return holdsIt(mSlot_resulting) || std::ranges::any_of(mSlots_incoming, holdsIt);
}

// Filling the slots.

std::vector<EquipItem*> MergeSystem::IncomingItems() const {
    std::vector<EquipItem*> items;
    for (MergeItemSlot* slot : mSlots_incoming) {
        if (slot->itemToMerge()) {
            items.push_back(slot->itemToMerge());
        }
    }
    return items;
}

bool MergeSystem::TryToAddItem(EquipItem& item) {
    if (!CanClick() || CheckSelectedInMsolt(item)) {
        return false;
    }
    EquipItem* result = mSlot_resulting->itemToMerge();
    const auto count = std::ssize(IncomingItems());
    // The result is dereferenced only when count is above 0, and by then ChooseSurvivor has set
    // it. With two of three slots filled an alike item fits; with three filled nothing does.
    const bool fits = count == 0 || (count < merge::GROUP_SIZE && merge::AreAlike(item, *result));
    if (!fits || item.IsMergeUnavailable()) {
        OopsMsg::inst->ShowUp("不能合并此物品", OopsMsg::DEFAULT_TIME, TOAST_Y);
        return false;
    }

    // No incoming items but a result means a finished merge still on show. Neither means an empty
    // panel, where Put has to come before FillUp, which looks for peers of the resulting item.
    if (count > 0) {
        Put(item);
    } else if (result) {
        ContinueAfterMerge(*result, item);
    } else {
        Put(item);
        FillUp();
        List().ToggleItems_InMergeSystem(item);
    }
    return true;
}

// The last result goes straight into the next merge if it can, and otherwise back into the list.
void MergeSystem::ContinueAfterMerge(EquipItem& lastResult, EquipItem& item) {
    // Both items are held by reference, so they outlast the emptying of the slots. The old result
    // goes in first and is thus the favourite when the new item follows.
    ClearSlots();
    if (merge::AreAlike(lastResult, item)) {
        Put(lastResult);
    } else {
        ReturnToList(lastResult);
    }
    Put(item);
    FillUp();
    for (EquipItem* card : List().siblingItemsList()) {
        CheckAndSetMergeNotifForItem(*card, &item);
    }
}

// Needs an empty slot, as the search result is dereferenced unchecked. TryToAddItem and FillUp
// count first, and ContinueAfterMerge has just cleared all slots.
void MergeSystem::Put(EquipItem& item) {
    const auto isEmpty = [](MergeItemSlot* slot) { return !slot->itemToMerge(); };
    (*std::ranges::find_if(mSlots_incoming, isEmpty))->SetItem(item);
    ChooseSurvivor(mSlot_resulting->itemToMerge());
}

void MergeSystem::FillUp() {
    // The group is fetched once, but the free places are counted anew for each peer, since Put
    // uses them up. With one item placed and four unplaced peers, two go in and the rest are
    // passed over.
    for (EquipItem* peer : merge::GroupOf(*mSlot_resulting->itemToMerge())) {
        if (std::ssize(IncomingItems()) < merge::GROUP_SIZE && !CheckSelectedInMsolt(*peer)) {
            Put(*peer);
        }
    }
}

void MergeSystem::Release(MergeItemSlot& slot) {
    EquipItem& released = *slot.itemToMerge();
    // The last item takes the whole panel back to empty, because ChooseSurvivor needs at least one
    // item to choose from.
    if (IncomingItems().size() == 1) {
        OnReset();
        return;
    }
    slot.Clear();
    slot.Bounce();
    ReturnToList(released);
    // No favourite is passed, as the resulting slot may still show the item just released.
    ChooseSurvivor(nullptr);
}

void MergeSystem::ChooseSurvivor(EquipItem* favourite) {
    const std::vector<EquipItem*> items = IncomingItems();
    EquipItem* survivor = merge::Survivor(items, favourite);
    // The slot and the preview are set only when the survivor changes, while the stage below is
    // worked out every time: two items of three give FILLING, the third READY.
    if (survivor != mSlot_resulting->itemToMerge()) {
        mSlot_resulting->SetItem(*survivor);
        controls->Preview(*survivor);
    }

    const bool isReady = std::ssize(items) == merge::GROUP_SIZE;
    controls->Show(isReady ? Stage::READY : Stage::FILLING);
    mSlot_resulting->TogglePE_selected(isReady);
    if (isReady) {
        mSlot_resulting->Bounce();
    }
}

void MergeSystem::OnReset() {
    // The bounces come before ClearSlots, after which no slot would be known to have held an item.
    for (MergeItemSlot* slot : mSlots_incoming) {
        if (slot->itemToMerge()) {
            slot->Bounce();
        }
    }
    mSlot_resulting->Bounce();
    ClearSlots();
    controls->Show(Stage::EMPTY);
    List().ToggleItems_ForMergeSystem();
}

// Leaves the cards to its callers: OnReset and HideDown toggle the list, and ContinueAfterMerge
// places or returns the last result.
void MergeSystem::ClearSlots() {
    for (MergeItemSlot* slot : mSlots_incoming) {
        slot->Clear();
    }
    mSlot_resulting->Clear();
    show->StopMergeEffects();
}

// The merge.

void MergeSystem::StartMerging() {
    // Set before anything moves, so that a second press is refused until OnResultRevealed.
    isMerging = true;
    inventoryMenuCollider->SetActive(true);
    float delay = 0;
    // Runs from the last slot to the first. With three slots the delays are 0, 0.3 and 0.6, and
    // the resulting slot follows at 0.9.
    for (auto slot = mSlots_incoming.rbegin(); slot != mSlots_incoming.rend(); ++slot) {
        (*slot)->StartMergingFX(delay);
        delay += SHAKE_STAGGER;
    }
    mSlot_resulting->StartMergingFX(delay);
    show->PlayBuildUp();
    Lessons::inst->OnMergeButtonClicked();
}

void MergeSystem::ProceedMerging() {
    EquipItem& survivor = *mSlot_resulting->itemToMerge();
    // Fuse reads the incoming slots, so they are cleared only afterwards. The resulting slot keeps
    // the survivor for Present, EquipResult and a following merge.
    merge::Fuse(IncomingItems(), survivor);
    for (MergeItemSlot* slot : mSlots_incoming) {
        slot->Clear();
    }
    PlayerPrefsController::SetTutorialMergeComplete();
    Lessons::inst->OnMergeComplete();

    // Searched after Fuse, because the merge has changed which items can form a group.
    const bool canMergeMore = CheckMergeAvailable();
    if (!canMergeMore) {
        FlaskBtn::inst->OnFurtherMergeUnavailable();
    }
    InventoryNews::merged.Raise(canMergeMore);
    List().UpdateItemsList_inMergeSystem(survivor, true);
    show->Present(survivor);
}

void MergeSystem::OnResultRevealed() {
    isMerging = false;
    inventoryMenuCollider->SetActive(false);
    controls->Show(Stage::DONE);
}

void MergeSystem::EquipResult() {
    // Counts on the resulting slot still holding the survivor, which stays there after being
    // equipped until the slots are cleared.
    EquipItem& result = *mSlot_resulting->itemToMerge();
    EquipSlotsController::inst->FindAndUseSlotForItem(result, false);
    // The item that it displaces has put its card back, whatever its model.
    List().UpdateItemsList_inMergeSystem(result, true);
    show->ShowEquipped(true);
}

} // namespace game
