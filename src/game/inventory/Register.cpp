#include "game/inventory/Register.h"

#include "engine/scene/ComponentRegistry.h"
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

namespace game {

void RegisterInventoryComponents() {
    ComponentRegistry::Add<UpgradeCardsController>();
    ComponentRegistry::Add<LootGuaranteeItem, LootGuarantee, LootGuarantee_ItemScreen>();
    ComponentRegistry::Add<LootBoxesMenuController, Swipe, LootBoxSceneController, LootBox>();
    ComponentRegistry::Add<LootBoxSM_buySimple, LootBoxSM_buyAdvanced, LootBoxSM_buyUltra>();
    ComponentRegistry::Add<LootBoxSM_buyTutorial, LootBoxSM_NOKO, LootBoxDescription>();
    ComponentRegistry::Add<CollectedLootHolder, CollectedLootRows>();
    ComponentRegistry::Add<TotalLootCollector, LootedListItem, LootedListUpCard>();
}

} // namespace game
