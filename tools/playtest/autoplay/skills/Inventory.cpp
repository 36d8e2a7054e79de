#include "game/battle/tutorial/TutorialController.h"
#include "game/inventory/items/InventoryMenu.h"
#include "game/inventory/items/ItemsScrollListController.h"
#include "game/inventory/merge/MergeSystem.h"
#include "game/player/items/EquipSlotsController.h"
#include "playtest/autoplay/Bot.h"
#include "playtest/autoplay/Skills.h"

namespace tools {
namespace {

using namespace game;

constexpr float PAUSE = 0.7f; // Long enough for any of the inventory's panels to open.

bool TapAnyCard(Bot& bot) {
    return std::ranges::any_of(ItemsScrollListController::inst->siblingItemsList(), [&](EquipItem* card) {
        return card->Owner().IsActive() && bot.TryTap("cards/" + card->Owner().Name());
    });
}

bool TakeUpgradeStep(Bot& bot) {
    const EquipSlot* slot = EquipSlotsController::inst->FindUpgradeableSlot();
    return bot.TryTap("itemScreen/upgrade") || (slot && bot.TryTap(slot->Owner().Name()));
}

bool TakeMergeStep(Bot& bot) {
    if (MergeSystem::inst->flowChecker().IsOff()) {
        return bot.TryTap("flaskButton");
    }
    return bot.TryTap("mergePanel/merge") || TapAnyCard(bot);
}

} // namespace

// It goes there only when a tutorial asks, does as it is shown, and leaves for the missions.
bool UseInventory(Bot& bot) {
    if (!InventoryMenu::inst) {
        return false;
    }
    const TutorialController& tutorial = *TutorialController::inst;
    const bool isTaught = tutorial.itemUpgradeTutorialActive() || tutorial.mergeTutorialActive();
    if (InventoryMenu::inst->flowChecker().IsOff()) {
        return isTaught && bot.TryTap("tabInventory");
    }
    if (tutorial.itemUpgradeTutorialActive()) {
        TakeUpgradeStep(bot);
    } else if (tutorial.mergeTutorialActive()) {
        TakeMergeStep(bot);
    } else if (InventoryMenu::inst->CanHide()) {
        bot.TryTap("tabMissions");
    }
    bot.driver.Wait(PAUSE);
    return true;
}

} // namespace tools
