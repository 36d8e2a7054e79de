/*
 * Runs the button of the merge panel from one cached answer, mergeAvailable. CheckMergeAvailable
 * refreshes the answer and UpdateButtonState draws it, so they belong in that order. A press must
 * pass the lessons and the equip screen before it reaches the panel.
 */
#include "game/inventory/merge/FlaskBtn.h"

#include "engine/effects/ParticleSystem.h"
#include "game/core/lessons/Lessons.h"
#include "game/core/save/PlayerPrefsController.h"
#include "game/core/sound/SoundPlayer.h"
#include "game/inventory/items/EquipItemScreen.h"
#include "game/inventory/merge/MergeSystem.h"

namespace game {
namespace {

// An upgrade's lesson holds the flask back, and a merge's does while the merge screen is there.
bool LessonsLetThrough() {
    const Lessons& lessons = *Lessons::inst;
    return !lessons.itemUpgradeTutorialActive() &&
           (!lessons.mergeTutorialActive() || MergeSystem::inst->flowChecker().IsOff());
}

} // namespace

void FlaskBtn::Bind(Fields& fields) {
    fields.Required("btn", btn);
    fields.Required("rt_flask", rt_flask);
    fields.Required("go_lock", go_lock);
    fields.Required("notif_canMerge", notif_canMerge);
    fields.Required("chemPE", chemPE);
    fields.Required("curve_flask", curve_flask);
}

void FlaskBtn::Init() {
    inst = this;
    btn->onClick = [this] { OnClicked(); };
}

bool FlaskBtn::CheckMergeAvailable() {
    mergeAvailable = MergeSystem::inst->CheckMergeAvailable();
    if (mergeAvailable) {
        // Written only when a merge is found; running out of merges later does not take it back
        // here.
        PlayerPrefsController::SetMergeUnlocked();
    }
    return mergeAvailable;
}

void FlaskBtn::UpdateButtonState(bool onInvMenuShowUp) {
    btn->SetEnabled(mergeAvailable && !onInvMenuShowUp);
    rt_flask->SetActive(mergeAvailable);
    // Squash changes the flask's height, so a redraw puts it back to full size.
    rt_flask->SetLocalScale(1);
    go_lock->SetActive(!mergeAvailable);
    notif_canMerge->SetActive(mergeAvailable);
}

void FlaskBtn::OnMergeMenuClose(bool canMerge) {
    // The panel hands over its own answer, so nothing is looked up again before the redraw.
    mergeAvailable = canMerge;
    chemPE->Stop();
    UpdateButtonState(false);
}

void FlaskBtn::OnInvMenuClose() {
    MergeSystem::inst->Dismiss();
    btn->SetEnabled(false);
    chemPE->Stop();
}

void FlaskBtn::OnClicked() {
    if (!LessonsLetThrough() || !EquipItemScreen::inst->flowChecker().IsOff()) {
        return;
    }
    const bool opens = MergeSystem::inst->ShowUp();
    if (opens) {
        chemPE->Play();
    }
    // HideDown is tried only when ShowUp refused, so one press cannot open and close the panel. If
    // both refuse, there is neither sound nor squash.
    if (opens || MergeSystem::inst->HideDown()) {
        SoundPlayer::inst()->PlayButtonClick();
        tween_onClick.Start();
    }
}

void FlaskBtn::Squash(float progress) {
    rt_flask->SetLocalScale({1, curve_flask.Evaluate(progress), 1});
}

} // namespace game
