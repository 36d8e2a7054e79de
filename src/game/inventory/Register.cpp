/*
 * Makes the inventory's component classes known to the engine's ComponentRegistry, grouped by
 * subject: items, merging, effects, outfits and loot boxes. The classes are passed as template
 * arguments, which is why their headers are included here. A new component of the inventory needs
 * both its header above and its name in one of the lists.
 */
#include "game/inventory/Register.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/inventory/customization/CustomizationCell.h"
#include "game/inventory/customization/CustomizationCellsPool.h"
#include "game/inventory/customization/CustomizationMenu.h"
#include "game/inventory/customization/ModuleOutfit.h"
#include "game/inventory/customization/NameChanger.h"
#include "game/inventory/customization/PlayerCustomizer.h"
#include "game/inventory/customization/PlayerCustomizerRotator.h"
#include "game/inventory/customization/SprayBtn.h"
#include "game/inventory/effects/Plus1effect.h"
#include "game/inventory/effects/UnlockEffect.h"
#include "game/inventory/items/EquipButtons.h"
#include "game/inventory/items/EquipItemScreen.h"
#include "game/inventory/items/InventoryMenu.h"
#include "game/inventory/items/ItemsScrollListController.h"
#include "game/inventory/items/SpecRows.h"
#include "game/inventory/items/SpecUpgradeController.h"
#include "game/inventory/items/UpgradeOffer.h"
#include "game/inventory/loot/LootGuaranteeItem.h"
#include "game/inventory/loot/UpgradeCardsController.h"
#include "game/inventory/loot_boxes/LootBoxesMenuController.h"
#include "game/inventory/loot_boxes/Swipe.h"
#include "game/inventory/loot_boxes/guarantee/LootGuarantee.h"
#include "game/inventory/loot_boxes/guarantee/LootGuarantee_ItemScreen.h"
#include "game/inventory/loot_boxes/modules/LootBoxDescription.h"
#include "game/inventory/loot_boxes/modules/LootBoxSM_NOKO.h"
#include "game/inventory/loot_boxes/modules/LootBoxSM_buyAdvanced.h"
#include "game/inventory/loot_boxes/modules/LootBoxSM_buySimple.h"
#include "game/inventory/loot_boxes/modules/LootBoxSM_buyTutorial.h"
#include "game/inventory/loot_boxes/modules/LootBoxSM_buyUltra.h"
#include "game/inventory/loot_boxes/results/CollectedLootHolder.h"
#include "game/inventory/loot_boxes/results/CollectedLootRows.h"
#include "game/inventory/loot_boxes/results/LootedListItem.h"
#include "game/inventory/loot_boxes/results/LootedListUpCard.h"
#include "game/inventory/loot_boxes/results/TotalLootCollector.h"
#include "game/inventory/loot_boxes/stage/LootBox.h"
#include "game/inventory/loot_boxes/stage/LootBoxSceneController.h"
#include "game/inventory/merge/FlaskBtn.h"
#include "game/inventory/merge/MergeControls.h"
#include "game/inventory/merge/MergeItemSlot.h"
#include "game/inventory/merge/MergeShow.h"
#include "game/inventory/merge/MergeSystem.h"
#include "game/inventory/merge/Unfolding.h"

namespace game {

void RegisterInventoryComponents() {
    // Add takes a list of varying length, here from one class to seven, so a new class can join
    // the group it belongs to without another call.
    ComponentRegistry::Add<InventoryMenu, ItemsScrollListController, EquipItemScreen, EquipButtons,
                           UpgradeOffer, SpecRows, SpecUpgradeController>();
    // The merge lesson relies on two of these through their shared instances: it points at
    // FlaskBtn and then locks and unlocks the exits of MergeSystem.
    ComponentRegistry::Add<MergeSystem, MergeControls, MergeShow, MergeItemSlot, Unfolding, FlaskBtn>();
    // CustomizationCell fires both: UnlockEffect when an outfit is unlocked with effects, and
    // Plus1effect for a watched video that does not yet complete the price.
    ComponentRegistry::Add<Plus1effect, UnlockEffect>();
    // These work as a set: the menu's tabs bind the pools, and each pool gathers its cells by type
    // from its children. The menu's Tab is absent because it is a plain struct bound as part of
    // the menu, not a component.
    ComponentRegistry::Add<CustomizationMenu, CustomizationCellsPool, CustomizationCell, SprayBtn,
                           NameChanger>();
    // The menu binds the rotator as a required field, and cells reach PlayerCustomizer through its
    // shared instance to wear an outfit.
    ComponentRegistry::Add<PlayerCustomizer, PlayerCustomizerRotator, ModuleOutfit>();
    ComponentRegistry::Add<UpgradeCardsController>();
    ComponentRegistry::Add<LootGuaranteeItem, LootGuarantee, LootGuarantee_ItemScreen>();
    ComponentRegistry::Add<LootBoxesMenuController, Swipe, LootBoxSceneController, LootBox>();
    ComponentRegistry::Add<LootBoxSM_buySimple, LootBoxSM_buyAdvanced, LootBoxSM_buyUltra>();
    // TutorialController asks LootBoxSM_buyTutorial whether the lesson of the simple box can
    // start.
    ComponentRegistry::Add<LootBoxSM_buyTutorial, LootBoxSM_NOKO, LootBoxDescription>();
    ComponentRegistry::Add<CollectedLootHolder, CollectedLootRows>();
    ComponentRegistry::Add<TotalLootCollector, LootedListItem, LootedListUpCard>();
}

} // namespace game
