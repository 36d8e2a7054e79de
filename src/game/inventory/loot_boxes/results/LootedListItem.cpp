/*
 * Fills a row from an item and routes its two buttons. Equipping goes through the menu controller
 * and then the collector, which refreshes every row; removing clears the item's slots directly and
 * refreshes just this row.
 */
#include "game/inventory/loot_boxes/results/LootedListItem.h"

#include "game/core/sound/SoundPlayer.h"
#include "game/inventory/loot_boxes/LootBoxesMenuController.h"
#include "game/inventory/loot_boxes/results/TotalLootCollector.h"
#include "game/player/items/EquipItem.h"
#include "game/player/items/EquipSlotsController.h"

namespace game {

void LootedListItem::Bind(Fields& fields) {
    fields.Required("plate", plate);
    fields.Required("img_kind", img_kind);
    fields.Required("kindIcons", kindIcons);
    fields.Required("text_lvl", text_lvl);
    fields.Required("btn_equip", btn_equip);
    fields.Required("btn_remove", btn_remove);
}

void LootedListItem::Prepare(EquipItem& newItem) {
    Owner().SetActive(true);
    lootedItem = &newItem;
    plate.Show(newItem, newItem.currRarityLevel());
    img_kind->SetPicture(kindIcons[static_cast<size_t>(newItem.Kind())]);
    text_lvl->SetText(std::to_string(newItem.currUpgradeLevel()));
    // Set on each Prepare, so that a row cloned from another calls its own handlers.
    btn_equip->onClick = [this] { OnEquipClicked(); };
    btn_remove->onClick = [this] { OnRemoveClicked(); };
    CheckItemIsSelected();
}

void LootedListItem::CheckItemIsSelected() {
    // An item counts as worn if it sits in at least one slot, so exactly one button is active; a
    // row without an item shows the equip button.
    const bool isWorn = lootedItem && !EquipSlotsController::inst->SlotsHolding(*lootedItem).empty();
    btn_equip->Owner().SetActive(!isWorn);
    btn_remove->Owner().SetActive(isWorn);
}

bool LootedListItem::AcceptsClicks() const {
    return lootedItem && LootBoxesMenuController::inst->CanClick();
}

void LootedListItem::OnEquipClicked() {
    if (AcceptsClicks()) {
        LootBoxesMenuController::inst->EquipLootedItem(*lootedItem);
        // Comes after the equipping, since it reads the slots again for the whole list.
        TotalLootCollector::inst->OnItemClicked();
    }
}

void LootedListItem::OnRemoveClicked() {
    if (AcceptsClicks()) {
        SoundPlayer::inst()->PlayButtonClick();
        EquipSlotsController::inst->DeselectThisItemFromAllSlots(*lootedItem, true);
        CheckItemIsSelected();
        LootBoxesMenuController::inst->OnNewLootItemClicked();
    }
}

} // namespace game
