/*
 * Runs the loot-box screen as a set of states that the panels, the scene and the loot display push
 * forward through callbacks. ShowUp picks a panel and sends the boxes falling; a landing either
 * frees the screen or, if an opening was asked for, opens the box and prepares its loot.
 * StartCollectedLootFX then shows the loot, and HideThisBoxAndShowNextBox leads to the next box or
 * back to the panels. The flags for box, camera and loot are cleared by separate callbacks, and
 * CanClick stays false until all have come.
 */
#include "game/inventory/loot_boxes/LootBoxesMenuController.h"

#include "game/battle/camera/MainCamera.h"
#include "game/core/lessons/Lessons.h"
#include "game/core/sound/SoundPlayer.h"
#include "game/inventory/items/ItemsScrollListController.h"
#include "game/inventory/loot_boxes/Swipe.h"
#include "game/inventory/loot_boxes/guarantee/LootGuarantee.h"
#include "game/inventory/loot_boxes/modules/LootBoxDescription.h"
#include "game/inventory/loot_boxes/modules/LootBoxSM_NOKO.h"
#include "game/inventory/loot_boxes/modules/LootBoxSM_buyTutorial.h"
#include "game/inventory/loot_boxes/modules/LootBoxSeller.h"
#include "game/inventory/loot_boxes/results/CollectedLootRows.h"
#include "game/inventory/loot_boxes/results/TotalLootCollector.h"
#include "game/inventory/loot_boxes/stage/LootBoxSceneController.h"
#include "game/player/items/EquipSlotsController.h"

namespace game {
namespace {

using FlowState = FlowChecker::FlowState;

constexpr float SHOW_TIME = 1.2f;
constexpr float HIDE_TIME = 0.45f;

LootBoxSceneController& Stage() {
    return *LootBoxSceneController::inst;
}

bool IsInTutorial() {
    return Lessons::inst->lootboxTutorialActive();
}

} // namespace

void LootBoxesMenuController::Bind(Fields& fields) {
    fields.Required("sm_modules_buy", sm_modules_buy);
    fields.Required("module_buyTutorial", module_buyTutorial);
    fields.Required("module_NOKO", module_NOKO);
    fields.Required("lootGuarantee", guaranteeBanner);
    fields.Required("collectedLoot", collectedLoot);
    fields.Required("totalLootCollector", totalLootCollector);
    fields.Required("swipeBoxesController", swipeBoxesController);
    fields.Required("lootBoxHideSnd", lootBoxHideSnd);
}

void LootBoxesMenuController::Init() {
    inst = this;
    // One tween serves both directions, so the state set by RunFlow tells which end has been
    // reached.
    tweenShowHide.onComplete = [this] { flow.currState = flow.IsShowing() ? FlowState::ON : FlowState::OFF; };
    collectedLoot->Init();
    totalLootCollector->Init();
    for (LootBoxSeller* module : sm_modules_buy) {
        module->Init();
    }
    guaranteeBanner->Init();
    module_buyTutorial->Init();
    module_NOKO->Init();
    swipeBoxesController->Init();
}

LootGuarantee& LootBoxesMenuController::lootGuarantee() const {
    return *guaranteeBanner;
}

bool LootBoxesMenuController::ShowUp() {
    if (!flow.IsOff()) {
        return false;
    }
    RunFlow(FlowState::FLOW_TO_ON, SHOW_TIME);
    // Drops any opening still waiting, so that the first box to land is not opened by itself.
    openNextBoxes = Opening::NONE;
    if (currModule) {
        currModule->Deact();
    }

    // Comes before the tutorial is asked about, so that any change it makes to the lessons already
    // decides which panel is shown.
    Lessons::inst->CheckLootBoxMenuClicked();
    if (IsInTutorial()) {
        module_buyTutorial->PrepareForTutorial();
        currModule = module_buyTutorial.Get();
    } else {
        currModule = &ChooseFirstModule();
        swipeBoxesController->ShowUp();
    }
    // Owned boxes bring up module_NOKO in place of the current module's own panel.
    if (currModule->lootBoxesOfType() > 0) {
        module_NOKO->ShowOpen(true);
    } else {
        currModule->ShowUp(false);
    }

    Stage().GoCameraPosAndShow(currModule->lootBoxType);
    boxAnimationState = BoxAnimationState::MULTIPLE;
    // Stays set until the scene calls OnCameraArrived, and blocks clicks until then.
    isCameraMoving = true;
    isLootComing = false;
    totalLootCollector->Deact();
    return true;
}

void LootBoxesMenuController::HideDown() {
    // The current module is used below without a null check; CanClick is true only when the screen
    // is on, which ShowUp alone brings about after choosing a module.
    if (IsInTutorial() || !CanClick()) {
        return;
    }
    RunFlow(FlowState::FLOW_TO_OFF, HIDE_TIME);
    currModule->lootboxDescription->HideDown();
    currModule->HideDown();
    module_NOKO->HideDown();
    if (!cameraExited) {
        Stage().HideAllBoxes();
    }
    collectedLoot->HideDown();
    totalLootCollector->HideDown();
    swipeBoxesController->HideDown();
    // No screen shows a card that was let go of any more.
    ItemsScrollListController::inst->DestroyPlannedItems();
}

void LootBoxesMenuController::RunFlow(FlowState state, float time) {
    flow.currState = state;
    tweenShowHide.SetTime(time);
    tweenShowHide.Start();
}

bool LootBoxesMenuController::CanClick() const {
    // The flow is tested first on purpose: before the first ShowUp there is no current module, and
    // the last test would follow a null reference.
    return flow.IsOn() && boxAnimationState == BoxAnimationState::NONE && !isCameraMoving && !isLootComing &&
           !collectedLoot->IsAnimating() && !module_NOKO->isInTransition() && !currModule->isInTransition();
}

bool LootBoxesMenuController::CanChangeBoxType() const {
    // While all fall in, the screen waits for the current kind to land. Another may have landed already.
    return flow.IsOn() && boxAnimationState != BoxAnimationState::MULTIPLE &&
           (currModule->flowChecker().IsOn() || module_NOKO->flowChecker().IsOn());
}

bool LootBoxesMenuController::OffersAChoice() const {
    return CanChangeBoxType() && swipeBoxesController->IsShown();
}

LootBoxSeller* LootBoxesMenuController::BestModuleWithBoxes() const {
    LootBoxSeller* best = nullptr;
    for (LootBoxSeller* module : sm_modules_buy) {
        // A later module replaces an earlier one, so with 3 simple, 1 advanced and no ultra boxes
        // the result is advanced. It stays null when there are none.
        best = module->lootBoxesOfType() > 0 ? module : best;
    }
    return best;
}

LootBoxSubMenu& LootBoxesMenuController::ChooseFirstModule() const {
    // Owned boxes come first, then a simple box for a video, then the dearest kind the checks
    // allow, ultra before advanced. Simple is also the fallback when nothing can be had.
    if (LootBoxSeller* stocked = BestModuleWithBoxes()) {
        return *stocked;
    }
    const auto& [simple, advanced, ultra] = sm_modules_buy;
    if (simple->CanGetBoxesForRV()) {
        return *simple;
    }
    if (ultra->CheckCanBuyLootBoxes()) {
        return *ultra;
    }
    return advanced->CheckCanBuyLootBoxes() ? *advanced : *simple;
}

void LootBoxesMenuController::SwitchToSubMenu(LootBoxSubMenu& newModule) {
    Stage().SelectBox(newModule.lootBoxType);
    // The old panel and its description must be hidden before currModule is replaced, since they
    // are reached through it.
    currModule->HideDown();
    currModule->lootboxDescription->HideDown();
    currModule = &newModule;
    if (newModule.lootBoxesOfType() > 0) {
        module_NOKO->ShowOpen(false);
    } else {
        newModule.ShowUp(true);
        module_NOKO->HideDown();
    }
}

void LootBoxesMenuController::OnTapComplete() {
    guaranteeBanner->HideItemScreen();
}

void LootBoxesMenuController::PrepareLootHolders(const std::vector<Loot>& loot) {
    collectedLoot->Prepare(loot);
}

void LootBoxesMenuController::OpenCurrentLootBox() {
    // Both marks block clicks during the opening: StartCollectedLootFX clears the box state, and
    // OnLootShowUpComplete clears the awaited loot.
    isLootComing = true;
    boxAnimationState = BoxAnimationState::SINGLE;
    Stage().OpenBox();
    swipeBoxesController->HideDown();
    currModule->lootboxDescription->HideDown();
}

void LootBoxesMenuController::HideThisBoxAndShowNextBox(Opening next) {
    // Only remembered here; OnLootBoxArrived acts on it when the next box lands.
    openNextBoxes = next;
    isLootComing = next != Opening::NONE;
    totalLootCollector->HideDown();
    if (!cameraExited) {
        Stage().HideBox();
        SoundPlayer::inst()->PlaySoundFX(lootBoxHideSnd, 1, 0, 1);
        collectedLoot->HideDown();
    }
    if (next == Opening::NONE) {
        // May switch to another kind of box, so it has to run before the camera is sent to the
        // current module's type below.
        CheckAndShowCurrModuleAfterOk();
    }
    if (cameraExited) {
        Stage().GoCameraPosAndShow(currModule->lootBoxType);
    }
    // With the camera away all the boxes fall in anew, and only the current kind's landing counts;
    // otherwise a single box is replaced.
    boxAnimationState = cameraExited ? BoxAnimationState::MULTIPLE : BoxAnimationState::SINGLE;
}

void LootBoxesMenuController::CheckAndShowCurrModuleAfterOk() {
    LootBoxSeller* stocked = BestModuleWithBoxes();
    // The screen stays on its kind while that has boxes left, or when no kind has any. If the last
    // advanced box is gone and two simple ones remain, it moves to simple.
    if (!stocked || currModule->lootBoxesOfType() > 0) {
        currModule->ShowUp(false);
    } else {
        SwitchToSubMenu(*stocked);
        // When the camera is out at the robot, HideThisBoxAndShowNextBox brings it back itself.
        if (!cameraExited) {
            MainCamera::inst->GoLootBoxShowPos();
        }
    }
    swipeBoxesController->ShowUp();
}

void LootBoxesMenuController::OnLootShowUpComplete() {
    isLootComing = false;
    Lessons& tutorial = *Lessons::inst;
    tutorial.CheckLootBoxHolderShown();
    if (IsInTutorial()) {
        return;
    }
    module_NOKO->ShowAfterLoot();
    // Lessons wait until the last box of this kind is opened, and the merge lesson is tried only
    // if the upgrade lesson did not start.
    if (currModule->lootBoxesOfType() <= 0 && !tutorial.CheckStartItemUpgradeTurorial()) {
        tutorial.CheckStartMergeTurorial();
    }
}

void LootBoxesMenuController::EquipLootedItem(EquipItem& item) {
    EquipSlotsController::inst->FindAndUseSlotForItem(item, false);
    if (currModule->lootBoxesOfType() <= 0) {
        Lessons::inst->CheckStartItemUpgradeTurorial();
    }
    OnNewLootItemClicked();
}

void LootBoxesMenuController::OnNewLootItemClicked() {
    // The tutorial may have left the screen already, as soon as its item was on.
    if (flow.IsOn() && !cameraExited) {
        Stage().CameraExit();
        isCameraMoving = true;
    }
    collectedLoot->HideDown();
}

void LootBoxesMenuController::OnCameraArrived(bool exited) {
    isCameraMoving = false;
    // Changed only on arrival, so during a move it still tells where the camera came from.
    cameraExited = exited;
}

void LootBoxesMenuController::OnLootBoxTouchesFloor() {
    module_NOKO->OnLootBoxTouchesFloor();
    currModule->OnLootBoxTouchesFloor();
}

void LootBoxesMenuController::OnLootBoxArrived(LootBoxType boxType) {
    // While all fall in, other kinds are ignored and the screen waits for the current one. A
    // single box is accepted whatever its type.
    if (boxType != currModule->lootBoxType && boxAnimationState != BoxAnimationState::SINGLE) {
        return;
    }
    // Taking the request also clears it, so one request opens one landing and cannot set off the
    // next.
    const Opening opening = std::exchange(openNextBoxes, Opening::NONE);
    if (opening == Opening::NONE) {
        boxAnimationState = BoxAnimationState::NONE;
    } else {
        OpenCurrentLootBox();
        currModule->PrepareLoot(opening == Opening::ALL);
    }
}

void LootBoxesMenuController::StartCollectedLootFX() {
    boxAnimationState = BoxAnimationState::NONE;
    // The collector is asked first, and the rows appear only when it has nothing to show up with.
    if (!totalLootCollector->ShowUp()) {
        collectedLoot->ShowUp();
    }
}

} // namespace game
