/*
 * Holds the cards in display order and decides which of them the scroller shows. Events from the
 * pools add, re-sort or park a card, while a change of mode leaves the order alone. A mode is a
 * function that marks one card and answers whether it shows; Arrange runs it over the whole list,
 * and Toggle puts a shrink before that when cards are in sight. Parked cards sit under the
 * junkyard until DestroyPlannedItems.
 */
#include "game/inventory/items/ItemsScrollListController.h"

#include <algorithm>

#include "engine/ui/ScrollView.h"
#include "game/inventory/effects/Plus1effect.h"
#include "game/inventory/effects/UnlockEffect.h"
#include "game/inventory/merge/MergeSystem.h"
#include "game/player/items/EquipSlot.h"
#include "game/player/items/EquipSlotsController.h"
#include "game/player/items/EquipTypePoolsController.h"

namespace game {
namespace {

// Walks the rarity groups from the last to the first and keeps the pools' order inside each.
// Groups 1: a, b and 3: c come out as c, a, b.
std::vector<Ref<EquipItem>> ItemsInDisplayOrder() {
    std::vector<Ref<EquipItem>> items;
    const auto& byRarity = EquipTypePoolsController::inst->instances_rarLvl_primID();
    for (auto rarity = byRarity.rbegin(); rarity != byRarity.rend(); ++rarity) {
        items.insert(items.end(), rarity->second.begin(), rarity->second.end());
    }
    return items;
}

// A worn item is seen in its slot instead.
bool MarkForInventory(EquipItem& card) {
    card.Prepare(false);
    card.ShowMergeUnavailableMark(false);
    card.ShowWornMark(false);
    return !card.SelectedSlot();
}

// Worn items stay in the merge list, with a mark. A null `itemToCompare` means that there is no
// chosen item to match against.
bool MarkForMerging(EquipItem& card, const EquipItem* itemToCompare) {
    card.Prepare(true);
    card.ShowWornMark(card.SelectedSlot() != nullptr);
    return MergeSystem::inst->CheckAndSetMergeNotifForItem(card, itemToCompare);
}

} // namespace

void ItemsScrollListController::Bind(Fields& fields) {
    fields.Required("scroller", scroller);
    fields.Required("junkyard", junkyard);
    fields.Optional("time_showUpDelay", time_showUpDelay);
    fields.Optional("rotationZ_hideDown", rotationZ_hideDown);
}

void ItemsScrollListController::Init() {
    inst = this;
    poolEvents.clear();
    using Pools = EquipTypePoolsController;
    poolEvents.push_back(Pools::itemAdded.Subscribe([this](EquipItem& item) { AddItemOnScene(item); }));
    poolEvents.push_back(
        Pools::itemRemoved.Subscribe([this](EquipItem& item) { PlanItemForDestroying(item); }));
    poolEvents.push_back(Pools::itemReordered.Subscribe([this](EquipItem& item) { SortItemOnScene(item); }));
    poolEvents.push_back(EquipSlotsController::putOnFromList.Subscribe([this] { ScrollToTop(); }));
    // Backwards, so that Shrink gets sizes that fall from 1 to 0.
    tween_hideDown.direction = Tween::Direction::BACKWARD;
    cards = ItemsInDisplayOrder();
    for (EquipItem* card : cards) {
        card->Owner().SetParent(scroller->Content(), false);
    }
}

void ItemsScrollListController::AddItemOnScene(EquipItem& item) {
    item.Owner().SetParent(scroller->Content(), false);
    SortItemOnScene(item);
}

// Rebuilds the order from the pools, then moves just this one node to its index there. The other
// nodes keep their order, so the scroller matches `cards` as long as each change is reported.
void ItemsScrollListController::SortItemOnScene(EquipItem& item) {
    cards = ItemsInDisplayOrder();
    const auto place = std::ranges::find_if(cards, [&](EquipItem* card) { return item.Equals(card); });
    item.Owner().SetSiblingIndex(static_cast<int>(place - cards.begin()));
}

// Out of `cards`, so no later mode can show it again, but the node lives on and references to the
// item still hold.
void ItemsScrollListController::PlanItemForDestroying(EquipItem& item) {
    std::erase_if(cards, [&](EquipItem* card) { return card == &item; });
    item.Owner().SetParent(junkyard, false);
    itemsToDestroy.emplace_back(&item);
}

void ItemsScrollListController::DestroyPlannedItems() {
    // The member is emptied before the loop, so a call that came in during it would not destroy
    // the same cards twice.
    for (EquipItem* item : std::exchange(itemsToDestroy, {})) {
        if (item) {
            // Effects may still be playing on the card, and have to let go before its node is
            // destroyed.
            Plus1effect::inst->Leave(item->Owner());
            UnlockEffect::inst->Leave(item->Owner());
            item->Owner().Destroy();
        }
    }
}

void ItemsScrollListController::PrepareItemsList_forInvMenu_onShowUp() {
    // A shrink still under way would go on scaling the cards, and then put its own mode over this
    // one.
    tween_hideDown.Break();
    Arrange(MarkForInventory, false);
}

void ItemsScrollListController::ToggleItems_ForInvMenu() {
    Toggle([this] { Arrange(MarkForInventory, true); });
}

void ItemsScrollListController::ToggleItems_ForMergeSystem() {
    Toggle([this] { Arrange([](EquipItem& card) { return MarkForMerging(card, nullptr); }, true); });
}

void ItemsScrollListController::ToggleItems_InMergeSystem(EquipItem& chosen) {
    // This may run only after the shrink, so the item is checked again by then. If it is gone, the
    // list is not rearranged.
    Toggle([this, item = Ref<EquipItem>(&chosen)] {
        if (item) {
            UpdateItemsList_inMergeSystem(*item, false);
        }
    });
}

void ItemsScrollListController::UpdateItemsList_inMergeSystem(const EquipItem& selectedItem,
                                                              bool afterMerge) {
    // The marks are set on every card, but the answer of MarkForMerging is dropped: only the ID
    // and the merge selection decide. Of three copies with one selected, two show.
    const auto isSpareCopy = [&](EquipItem& card) {
        MarkForMerging(card, afterMerge ? nullptr : &selectedItem);
        return card.GetUniqueID() == selectedItem.GetUniqueID() &&
               !MergeSystem::inst->CheckSelectedInMsolt(card);
    };
    Arrange(isSpareCopy, !afterMerge);
}

// With no card in sight there is nothing to shrink, and the new mode is set at once. A toggle
// during a shrink replaces the waiting mode, so the last one asked for wins.
void ItemsScrollListController::Toggle(Action prepare) {
    if (std::ranges::none_of(cards, [](EquipItem* card) { return card->Owner().IsActiveSelf(); })) {
        tween_hideDown.Break();
        prepare();
        return;
    }
    for (EquipItem* card : cards) {
        // A card still popping in would fight the shrink over its scale.
        card->BreakShowUp();
    }
    tween_hideDown.onComplete = std::move(prepare);
    tween_hideDown.Start();
}

void ItemsScrollListController::Arrange(const Mode& mode, bool popIn) {
    float delay = 0;
    for (EquipItem* card : cards) {
        // The mode is asked first, so that a locked card gets its marks too although it stays
        // hidden.
        const bool isShown = mode(*card) && card->IsUnlocked();
        const bool pops = isShown && popIn;
        card->BreakShowUp();
        card->Owner().SetActive(isShown);
        card->Owner().SetLocalAngles(Vec3(0));
        card->Owner().SetLocalScale(pops ? 0.0f : 1.0f);
        if (pops) {
            card->StartShowUp(delay);
            // Only cards that pop add to the delay, so hidden ones leave no gap. At 0.028 the
            // third to show starts after 0.056.
            delay += time_showUpDelay;
        }
    }
    ScrollToTop();
}

void ItemsScrollListController::Shrink(float size) {
    for (EquipItem* card : cards) {
        card->Owner().SetLocalScale(size);
        card->Owner().SetLocalAngles({0, 0, rotationZ_hideDown * size});
    }
}

void ItemsScrollListController::ScrollToTop() {
    // Otherwise a scroll still in motion could carry the content away from the top again.
    scroller->StopMovement();
    scroller->Content()->SetAnchoredPosition(Vec2(0));
}

} // namespace game
