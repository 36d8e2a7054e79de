#include "game/flow/tutorial/TutorialController.h"
#include "game/inventory/items/EquipItemScreen.h"
#include "game/inventory/items/InventoryMenu.h"
#include "game/inventory/items/ItemsScrollListController.h"
#include "game/inventory/merge/MergeRules.h"
#include "game/inventory/merge/MergeSystem.h"
#include "game/player/items/EquipSlotsController.h"
#include "game/worldmap/screen/PlanetsMenu.h"
#include "playtest/Fights.h"
#include "playtest/autoplay/Bot.h"
#include "playtest/autoplay/Skills.h"

namespace tools {
namespace {

using namespace game;

constexpr float PAUSE = 0.7f; // Long enough for any of the inventory's panels to open.

enum class Work { NONE, UPGRADE, MERGE };

bool Counted(bool hasTapped, const std::string& what) {
    if (hasTapped) {
        Scorecard::Current().Count(what);
    }
    return hasTapped;
}

// What the inventory holds for the bot to do now.
Work DueWork(const Bot& bot) {
    const TutorialController& tutorial = *TutorialController::inst;
    if (tutorial.itemUpgradeTutorialActive()) {
        return Work::UPGRADE;
    }
    if (tutorial.mergeTutorialActive()) {
        return Work::MERGE;
    }
    if (!bot.style.buildsGear) {
        return Work::NONE;
    }
    if (EquipSlotsController::inst->FindUpgradeableSlot()) {
        return Work::UPGRADE;
    }
    return merge::MergeableItems().empty() ? Work::NONE : Work::MERGE;
}

// Cards of one model share a name, so each is tapped as itself: the first that could go into a slot.
bool TapMergeableCard(Bot& bot) {
    const std::vector<Ref<EquipItem>> mergeable = merge::MergeableItems();
    return std::ranges::any_of(ItemsScrollListController::inst->siblingItemsList(), [&](EquipItem* card) {
        return card->Owner().IsActive() &&
               std::ranges::any_of(mergeable, [&](const Ref<EquipItem>& one) { return one.Get() == card; }) &&
               !MergeSystem::inst->CheckSelectedInMsolt(*card) && bot.TryTap(card->Owner());
    });
}

// An item screen that shows an item that can't be upgraded now is closed: its button would offer a video
// or the shop.
bool TakeUpgradeStep(Bot& bot) {
    if (const EquipItem* shown = EquipItemScreen::inst->PressedItem()) {
        if (!EquipItemScreen::CheckCanUpgradeItem(*shown)) {
            return bot.TryTap("itemScreen/close");
        }
        return Counted(bot.TryTap("itemScreen/upgrade"), "upgrades");
    }
    const EquipSlot* slot = EquipSlotsController::inst->FindUpgradeableSlot();
    return slot && bot.TryTap(slot->Owner().Name());
}

// A merged item is of a rarer kind than its parts, so it is put on.
bool TakeResult(Bot& bot) {
    return bot.TryTap("mergePanel/tapToEquip") || bot.TryTap("mergePanel/mergeOk");
}

bool TakeMergeStep(Bot& bot) {
    if (EquipItemScreen::inst->PressedItem()) {
        return bot.TryTap("itemScreen/close");
    }
    if (MergeSystem::inst->flowChecker().IsOff()) {
        return bot.TryTap("flaskButton");
    }
    return TakeResult(bot) || Counted(bot.TryTap("mergePanel/merge"), "merges") || TapMergeableCard(bot);
}

// With nothing left to do: the panels are closed one by one, and then the inventory.
void Leave(Bot& bot) {
    if (EquipItemScreen::inst->PressedItem()) {
        bot.TryTap("itemScreen/close");
    } else if (MergeSystem::inst->flowChecker().IsOn() && !MergeSystem::inst->mergeInProgress()) {
        TakeResult(bot) || bot.TryTap("mergePanel/close");
    } else if (InventoryMenu::inst->CanHide()) {
        bot.TryTap("tabMissions");
    }
}

} // namespace

// It goes there when a lesson asks, and, unless it plays ungeared, whenever an equipped item can be
// upgraded or three items merged; it does what there is to do, and leaves for the missions.
bool UseInventory(Bot& bot) {
    if (!InventoryMenu::inst) {
        return false;
    }
    const Work work = DueWork(bot);
    if (InventoryMenu::inst->flowChecker().IsOff()) {
        const bool isFree = TutorialController::inst->itemUpgradeTutorialActive() ||
                            TutorialController::inst->mergeTutorialActive() ||
                            (CurrentState() == GameStateType::PREPARE && PlanetsMenu::inst->CanClick());
        return work != Work::NONE && isFree && bot.TryTap("tabInventory");
    }
    // The merge panel covers the slots, so it is done with first.
    const bool isMerging = !MergeSystem::inst->flowChecker().IsOff();
    if (work == Work::UPGRADE && !isMerging) {
        TakeUpgradeStep(bot);
    } else if (work == Work::MERGE) {
        TakeMergeStep(bot);
    } else {
        Leave(bot);
    }
    bot.driver.Wait(PAUSE);
    return true;
}

} // namespace tools
