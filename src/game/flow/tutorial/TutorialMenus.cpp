/*
 * Starts, steers and ends the lessons given in the menus: loot boxes, shop, item upgrade, merge
 * and league. A start check tests its conditions, sets its flag in running and points at a tab;
 * the handlers of later events do nothing unless that flag is set, and one of them clears it.
 * Boxes and shop are chained through saved progress: the simple box comes first, then the shop,
 * then the advanced box.
 */
#include "game/battle/effects/DarkenScreen.h"
#include "game/core/save/PlayerPrefsController.h"
#include "game/flow/tutorial/ShopHint.h"
#include "game/flow/tutorial/TutorialController.h"
#include "game/inventory/items/EquipItemScreen.h"
#include "game/inventory/items/InventoryMenu.h"
#include "game/inventory/loot_boxes/modules/LootBoxSM_buyTutorial.h"
#include "game/inventory/merge/FlaskBtn.h"
#include "game/inventory/merge/MergeSystem.h"
#include "game/menus/shop/IAP_Controller.h"
#include "game/menus/tab_bar/MM_Btn_IAP.h"
#include "game/menus/tab_bar/MM_Btn_Inventory.h"
#include "game/menus/tab_bar/MM_Btn_Lootboxes.h"
#include "game/menus/tab_bar/MM_Btn_Missions.h"
#include "game/menus/tab_bar/MM_Btn_PVP.h"
#include "game/menus/tab_bar/NewMainMenu.h"
#include "game/player/items/EquipItem.h"
#include "game/player/items/EquipSlot.h"
#include "game/player/items/EquipSlotsController.h"
#include "game/player/items/EquipTypePoolsController.h"
#include "game/player/items/Loot.h"
#include "game/pvp/league/LeagueSeason.h"

namespace game {
namespace {

using Prefs = PlayerPrefsController;

constexpr int LOOT_BOX_LEVEL = 2;
constexpr int SHOP_LEVEL = 3;
constexpr int UPGRADE_LEVEL = 6;
constexpr int MERGE_LEVEL = 8;
constexpr int SHIELD_RARITY = 1;
constexpr int GUN_RARITY = 2;
constexpr float DARKEN_TIME = 0.55f;

bool IsLeagueUnlocked() {
    return LeagueSeason::currState != PvpCurrState::OFF;
}

void BlockItemList(bool blocked) {
    InventoryMenu::inst->BlockItemList(blocked);
}

void LockItemScreen(bool locked) {
    EquipItemScreen::inst->LockClose(locked);
}

} // namespace

// Loot boxes: first a simple one with the shield, and after the shop an advanced one with the gun.

bool TutorialController::CheckStartLootBoxTutorial(int stageToStart) {
    // The caller names the stage it wants, and it must equal the saved one, so a stage already
    // passed is not repeated.
    if (ignoreTutorials || stageToStart != Prefs::tutorialLootBoxStage || Prefs::level < LOOT_BOX_LEVEL) {
        return false;
    }
    // The simple box also needs the consent of its own buying module, while the advanced one waits
    // until CheckIAP_ComboOfferClicked has saved the shop lesson as complete.
    const bool isDue = (stageToStart == LOOTBOX_STAGE_SIMPLE_SHIELD &&
                        LootBoxSM_buyTutorial::inst->CanStartSimpleShieldTutorial()) ||
                       (stageToStart == LOOTBOX_STAGE_ADVANCED_ROCKET && Prefs::tutorialIAP_Complete);
    if (isDue) {
        running.lootBox = true;
        // Rearms the one-time hint in CheckLootBoxMenuIsOpened for this run.
        buyButtonClicked = false;
        DarkenScreen::inst->Show(DARKEN_TIME);
        PointAtTab(*MM_Btn_Lootboxes::inst);
    }
    return isDue;
}

void TutorialController::CheckLootBoxMenuClicked() {
    if (running.lootBox) {
        OnTabReached();
    }
}

void TutorialController::CheckLootBoxMenuIsOpened() {
    // The exchange sets the flag and yields its old value, so only the first opening in a run
    // places the hint. Outside the lesson the left operand stops the test and the flag is left
    // alone.
    if (running.lootBox && !std::exchange(buyButtonClicked, true)) {
        shopHint->ShowOnLootBoxOpenButton();
    }
}

// Any stage but the advanced one gives the simple box. The answer follows the saved stage, so it
// has to be asked for before CheckLootBoxButtonBuyClicked moves that stage on.
LootBoxType TutorialController::GetLootBoxTypeForStage() const {
    const bool isSecond = Prefs::tutorialLootBoxStage == LOOTBOX_STAGE_ADVANCED_ROCKET;
    return isSecond ? LootBoxType::ADVANCED : LootBoxType::SIMPLE;
}

std::vector<Loot> TutorialController::GetLootBoxDesiredItem() const {
    EquipTypePoolsController& pools = *EquipTypePoolsController::inst;
    if (Prefs::tutorialLootBoxStage == LOOTBOX_STAGE_ADVANCED_ROCKET) {
        return pools.GenerateLoot(gunItem, GUN_RARITY, true);
    }
    return pools.GenerateLoot(shieldItem, SHIELD_RARITY, true);
}

void TutorialController::CheckLootBoxButtonBuyClicked(bool equip) {
    if (!running.lootBox) {
        return;
    }
    shopHint->Hide();
    // Progress is saved at the purchase, not when the item is put on, so a lesson broken off after
    // this point does not offer the same box again.
    Prefs::AddTutorialLootBoxStage();
    // With nothing to equip the lesson ends here. Otherwise the flag stays set so that
    // CheckLootBoxHolderShown and CheckEquipItemIsSelected can carry it on.
    if (!equip) {
        running.lootBox = false;
        FreeMenu();
    }
}

void TutorialController::CheckLootBoxHolderShown() {
    if (running.lootBox) {
        shopHint->ShowOnLootBoxHolder();
    }
}

void TutorialController::CheckEquipItemIsSelected() {
    // Testing and clearing in one step makes later selections of an item ordinary ones.
    if (std::exchange(running.lootBox, false)) {
        shopHint->Hide();
        FreeMenu();
        StartRoutine(ReturnToMissions());
    }
}

Routine TutorialController::ReturnToMissions() {
    // At level 2 exactly the player is sent back at once. At a higher level there is a pause
    // first, and the tab is changed only if the player is still on the boxes' one.
    if (Prefs::level == LOOT_BOX_LEVEL) {
        MM_Btn_Missions::inst->OnClickTutorial();
        co_return;
    }
    co_await Seconds(0.95f);
    if (NewMainMenu::inst->currMenuBtn() == MM_Btn_Lootboxes::inst.Get()) {
        MM_Btn_Missions::inst->OnClick();
    }
}

// The shop: its free combo pays for the second box.

bool TutorialController::CheckStartIAPTutorial() {
    // The saved stage must be past the simple box, which keeps the shop from coming before the
    // first box.
    const bool isDue = !ignoreTutorials && !Prefs::tutorialIAP_Complete && Prefs::level >= SHOP_LEVEL &&
                       Prefs::tutorialLootBoxStage > LOOTBOX_STAGE_SIMPLE_SHIELD;
    if (isDue) {
        running.shop = true;
        // CheckStartLootBoxTutorial compares stages for equality, so the stage is set back to the
        // advanced box to let that lesson follow this one.
        Prefs::RewindTutorialLootBoxStage(LOOTBOX_STAGE_ADVANCED_ROCKET);
        DarkenScreen::inst->Show(DARKEN_TIME);
        PointAtTab(*MM_Btn_IAP::inst);
    }
    return isDue;
}

void TutorialController::CheckIAPMenuClicked() {
    if (running.shop) {
        OnTabReached();
        StartRoutine(PointAtComboOffer());
    }
}

Routine TutorialController::PointAtComboOffer() {
    co_await Seconds(0.2f);
    // Asked again because the offer may have been clicked during the wait, and the hint would then
    // appear after its lesson had ended.
    if (running.shop) {
        shopHint->ShowOnIAP_ComboOffer(IAP_Controller::inst->Offers().TutorialCombo());
    }
}

void TutorialController::CheckIAP_ComboOfferClicked() {
    if (std::exchange(running.shop, false)) {
        PutHintAway();
        // This saved flag is also what makes the advanced box due.
        Prefs::SetTutorialIAP_Complete();
    }
}

// The upgrade of a worn item. The upgrade itself saves that it is done.

bool TutorialController::CheckStartItemUpgradeTurorial() {
    if (running.upgrade || ignoreTutorials || Prefs::tutorialUpgradeComplete ||
        Prefs::level < UPGRADE_LEVEL) {
        return false;
    }
    // Without an upgradeable slot nothing is started, and the method returns false, since
    // running.upgrade was already found to be false above.
    slotWithUpgradeableItem = EquipSlotsController::inst->FindUpgradeableSlot();
    if (slotWithUpgradeableItem) {
        running.upgrade = true;
        PointAtTab(*MM_Btn_Inventory::inst);
    }
    return running.upgrade;
}

void TutorialController::OnInventoryShowUp() {
    if (!running.upgrade && !running.merge) {
        return;
    }
    // The upgrade and merge lessons do not pass through OnTabReached, so the block on the menu is
    // lifted here. They never darkened the screen and have nothing to undo there.
    NewMainMenu::inst->SetBlocked(false);
    BlockItemList(true);
    // The upgrade goes first if both lessons run. For a merge the slot stays null, which leads the
    // hint to the flask button below.
    EquipSlot* slot = running.upgrade ? slotWithUpgradeableItem.Get() : nullptr;
    EquipSlotsController::inst->MakeOnlyThisSlotInteractable(slot);
    if (slot) {
        shopHint->ShowPointToEquipSlot(slot->SlotType(), slot->Owner());
    } else {
        shopHint->GoToFlaskBtn(FlaskBtn::inst->Owner());
    }
}

void TutorialController::OnEquipItemScreenShowUp() {
    if (running.upgrade) {
        // Keeps the screen open until OnClickUpgradeItemButton unlocks it.
        LockItemScreen(true);
        shopHint->GoToUpgrade_Btn(EquipItemScreen::inst->UpgradeButton());
    }
}

void TutorialController::OnClickUpgradeItemButton() {
    // Everything that the earlier steps restricted is released here: the screen's lock, the item
    // list, the slots and the menu's buttons.
    if (std::exchange(running.upgrade, false)) {
        PutHintAway();
        LockItemScreen(false);
        FreeInventory();
        slotWithUpgradeableItem = nullptr;
    }
}

// The first merge, which likewise saves itself.

bool TutorialController::CheckStartMergeTurorial() {
    if (running.merge || ignoreTutorials || Prefs::tutorialMergeComplete || Prefs::level < MERGE_LEVEL ||
        !MergeSystem::inst->CheckMergeAvailable()) {
        return false;
    }
    running.merge = true;
    PointAtTab(*MM_Btn_Inventory::inst);
    return true;
}

void TutorialController::OnMergeSystemShowUp() {
    if (running.merge) {
        // OnInventoryShowUp blocked the list, but now an item has to be picked from it.
        // OnMergeableItemClicked blocks it again once that is done, leaving the merge button as
        // the next step.
        BlockItemList(false);
        MergeSystem::inst->SetExitsLocked(true);
        shopHint->GoToMergeItems(InventoryMenu::inst->PlaceAboveList());
    }
}

void TutorialController::OnMergeableItemClicked() {
    if (running.merge) {
        BlockItemList(true);
        shopHint->GoToMergeButton(MergeSystem::inst->go_btnMerge());
    }
}

void TutorialController::OnMergeButtonClicked() {
    // Only the hint goes. The flag must stay set, or OnMergeComplete would skip unlocking the
    // exits and the inventory.
    if (running.merge) {
        PutHintAway();
    }
}

void TutorialController::OnMergeComplete() {
    if (std::exchange(running.merge, false)) {
        MergeSystem::inst->SetExitsLocked(false);
        FreeInventory();
    }
}

// The league, which only has to be looked at.

bool TutorialController::CheckStartPvpTutorial() {
    // Depends on the league's state rather than on a player level, unlike the other lessons here.
    if (running.pvp || ignoreTutorials || Prefs::tutorialPvpComplete || !IsLeagueUnlocked()) {
        return false;
    }
    running.pvp = true;
    PointAtTab(*MM_Btn_PVP::inst);
    return true;
}

void TutorialController::OnPvpTutorialComplete() {
    if (std::exchange(running.pvp, false)) {
        PutHintAway();
        Prefs::SetTutorialPvpComplete();
        // This lesson has no handler for reaching its tab, so it lifts the menu's block itself
        // when it completes.
        NewMainMenu::inst->SetBlocked(false);
        FreeMenu();
    }
}

// What they share.

void TutorialController::PointAtTab(MM_Btn& tab) {
    // Darkening is left to the callers, because only the box and shop lessons use it; OnTabReached
    // undoes it for them.
    shopHint->ShowOnMenuBar(tab.Outline());
    NewMainMenu::inst->PrepareForTutorial(tab);
}

void TutorialController::OnTabReached() {
    DarkenScreen::inst->Hide(DARKEN_TIME);
    PutHintAway();
    NewMainMenu::inst->SetBlocked(false);
}

void TutorialController::PutHintAway() {
    shopHint->Hide();
    // The hint is hung on other screens' nodes while it points at them, so it is detached as well
    // as hidden.
    shopHint->Unparent();
}

void TutorialController::FreeMenu() {
    NewMainMenu::inst->RestoreButtonsEnabled();
}

void TutorialController::FreeInventory() {
    BlockItemList(false);
    EquipSlotsController::inst->MakeAllSlotsInteractable();
    FreeMenu();
}

} // namespace game
