/*
 * Runs the purchase of the tutorial's box, in its simple or its advanced form. PrepareForTutorial
 * takes the kind from the lesson's stage and sets the button and description to match; Buy then
 * charges in the currency of that kind. The loot comes from the lesson instead of a chance table.
 */
#include "game/inventory/loot_boxes/modules/LootBoxSM_buyTutorial.h"

#include "game/core/lessons/Lessons.h"
#include "game/core/save/PlayerPrefsController.h"
#include "game/inventory/InventoryNews.h"
#include "game/inventory/loot_boxes/LootBoxesMenuController.h"
#include "game/inventory/loot_boxes/modules/LootBoxDescription.h"
#include "game/player/items/Loot.h"

namespace game {

void LootBoxSM_buyTutorial::Variant::Bind(Fields& fields) {
    fields.Required("button", button);
    fields.Required("description", description);
    fields.Required("price", price);
}

void LootBoxSM_buyTutorial::Bind(Fields& fields) {
    LootBoxSubMenu::Bind(fields);
    fields.Required("simple", simple);
    fields.Required("advanced", advanced);
}

void LootBoxSM_buyTutorial::Init() {
    inst = this;
    // Both buttons can share Buy, since PrepareForTutorial leaves one of them active and
    // lootBoxType says which price applies.
    simple.button->onClick = advanced.button->onClick = [this] { Buy(); };
    LootBoxSubMenu::Init();
}

bool LootBoxSM_buyTutorial::CanStartSimpleShieldTutorial() const {
    return PlayerPrefsController::golda >= simple.price;
}

void LootBoxSM_buyTutorial::PrepareForTutorial() {
    lootBoxType = Lessons::inst->GetLootBoxTypeForStage();
    const bool isAdvanced = lootBoxType == LootBoxType::ADVANCED;
    const Variant& shown = isAdvanced ? advanced : simple;
    const Variant& other = isAdvanced ? simple : advanced;
    shown.button->Owner().SetActive(true);
    other.button->Owner().SetActive(false);
    // The other kind's description may still be up from its own module, so it is switched off at
    // once.
    other.description->Deact();
    // From here on this module uses the description that belongs to the real one.
    lootboxDescription = shown.description;
}

void LootBoxSM_buyTutorial::OnShown() {
    Lessons::inst->CheckLootBoxMenuIsOpened();
}

void LootBoxSM_buyTutorial::Buy() {
    if (!AcceptsClicks()) {
        return;
    }
    OpenBoughtBox();
    // The advanced box takes its price from the cores and the simple one from golda, as a negative
    // amount added.
    if (lootBoxType == LootBoxType::ADVANCED) {
        PlayerPrefsController::AddCores(-advanced.price, true, true);
    } else {
        PlayerPrefsController::AddGolda(-simple.price, true, true);
    }
}

// The flag plays no part, because a lesson gives one fixed set of loot.
void LootBoxSM_buyTutorial::PrepareLoot(bool /*openAll*/) {
    // Before the stage moves on.
    const std::vector<Loot> loot = Lessons::inst->GetLootBoxDesiredItem();
    // Reporting the click can change the stage, and asking for the loot after that could bring the
    // items of the next one.
    Lessons::inst->CheckLootBoxButtonBuyClicked(true);
    LootBoxesMenuController::inst->PrepareLootHolders(loot);
    InventoryNews::itemsChanged.Raise();
}

} // namespace game
