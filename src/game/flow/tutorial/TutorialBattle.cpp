/*
 * Runs the lessons of a fight: dodge, drag and release as a chain on level 1, and the block on
 * level 2. Teach notes which lesson is waited for and starts its steps, which bring the fight to a
 * freeze and offer a control, except for the release, which only shows a hint. The matching check
 * goes through Pass, which stops those steps and thaws the fight; a check out of turn does
 * nothing. The enemy's own behaviour stays off from the start of a chain until FreeEnemy. Weapon
 * hints run apart from this, on hintSteps, and freeze nothing.
 */
#include "game/battle/controls/ControlButtonAttack.h"
#include "game/battle/controls/ControlButtonsController.h"
#include "game/battle/effects/DarkenScreen.h"
#include "game/battle/effects/SlowMoFX.h"
#include "game/core/TimeScaleHandler.h"
#include "game/core/save/PlayerPrefsController.h"
#include "game/enemy/EnemyController.h"
#include "game/flow/tutorial/JHand.h"
#include "game/flow/tutorial/TutorialController.h"
#include "game/flow/tutorial/TutorialHint.h"
#include "game/player/PlayerController.h"
#include "game/player/aim/ObservableParent.h"
#include "game/player/items/EquipItem.h"
#include "game/player/items/EquipSlot.h"
#include "game/player/items/EquipSlotsController.h"
#include "game/player/items/EquipTypePoolsController.h"
#include "game/publishing/GameCtrl.h"

namespace game {
namespace {

constexpr int BLOCK_LEVEL = 2;
constexpr float FREEZE_TIME = 0.55f;
constexpr float RELEASE_HINT_TIME = 0.35f;
constexpr float WEAPON_HINT_STAY = 3;

void SetDodgesReady(float readiness) {
    PlayerController::inst->OnDodgeLeftReady(readiness);
    PlayerController::inst->OnDodgeRightReady(readiness);
}

// Real time, except what passes behind the exit panel: that would put a lesson out of step with the enemy.
Routine Linger(float seconds) {
    // The count ends on the first frame that reaches zero, so it can overrun by part of a frame:
    // at 0.1 s a frame, 0.25 s takes three frames.
    while (seconds > 0) {
        co_await NextFrame();
        seconds -= NX::GameCtrl::showExit ? 0 : Time::UnscaledDelta();
    }
}

// Undoes what Freeze did, apart from the hint, which Pass hides. It also runs when the release is
// passed, a lesson that froze nothing.
void Thaw() {
    TimeScaleHandler::SetTimeScale(1);
    SlowMoFX::inst->Stop();
    DarkenScreen::inst->Disable();
}

} // namespace

// Has to run before IsTutorialBlockRequired is asked, since that looks at the shield's slot. A
// player who owns no such shield is left as they are.
void TutorialController::EnsureBlockIsEquipped() {
    const EquipSlotsController& slots = *EquipSlotsController::inst;
    if (slots.FindFirstSlotWithItem(*shieldItem, true)) {
        return;
    }
    if (EquipItem* owned =
            EquipTypePoolsController::inst->GetFirstItemOfPrimaryID(shieldItem->GetUniqueID())) {
        slots.Slot(EquipSlotType::SHIELD).CheckClickedItem(owned, false, false);
    }
}

bool TutorialController::IsTutorialRequired() const {
    // No record of completion is kept for this one, unlike the block lesson: level 1 teaches again
    // each time it is started.
    return !ignoreTutorials && PlayerPrefsController::level == 1;
}

// Without a shield there is no block button, and the frozen fight would wait for it for ever.
bool TutorialController::IsTutorialBlockRequired() const {
    return !ignoreTutorials && PlayerPrefsController::level == BLOCK_LEVEL &&
           !PlayerPrefsController::IsTutuorialBlockComplete() &&
           EquipSlotsController::inst->CheckSlotNotEmpty(EquipSlotType::SHIELD);
}

// Whatever is greyed here has to be given back by the lessons. On level 1, TeachDodge returns the
// dodges and TeachDrag the right attack. On the block level, TeachBlock returns the block and
// CheckOnBlockPressed the rest.
void TutorialController::WithholdControls() const {
    ControlButtonsController& controls = *ControlButtonsController::inst;
    if (IsTutorialRequired()) {
        controls.ShowReady(ControlAction::ATTACK_RIGHT, 0);
        controls.ShowReady(ControlAction::DODGE_LEFT, 0);
        controls.ShowReady(ControlAction::DODGE_RIGHT, 0);
    } else if (IsTutorialBlockRequired()) {
        for (const ControlAction action : CONTROL_ACTIONS) {
            controls.ShowReady(action, 0);
        }
    }
}

void TutorialController::StartTutorial() {
    KeepAimOnEnemy(false);
    EnemyController::inst->SetBehaviourAllowed(false);
    Teach(Lesson::DODGE, TeachDodge());
}

void TutorialController::StartBlockTutorial() {
    EnemyController::inst->SetBehaviourAllowed(false);
    Teach(Lesson::BLOCK, TeachBlock());
}

void TutorialController::CheckOnDodgePressed() {
    if (Pass(Lesson::DODGE)) {
        // The dodges go grey again so that the drag is what is left to try; CheckOnPunchPrepared
        // brings them back.
        SetDodgesReady(0);
        KeepAimOnEnemy(true);
        Teach(Lesson::DRAG, TeachDrag());
    }
}

void TutorialController::CheckOnPunchPrepared() {
    if (Pass(Lesson::DRAG)) {
        SetDodgesReady(1);
        Teach(Lesson::PUNCH, TeachRelease());
    }
}

void TutorialController::CheckOnPunchReleased() {
    if (Pass(Lesson::PUNCH)) {
        StartRoutine(FreeEnemy());
    }
}

void TutorialController::CheckOnBlockPressed() {
    if (!Pass(Lesson::BLOCK)) {
        return;
    }
    for (const ControlAction action : CONTROL_ACTIONS) {
        // The left attack is given back only to a player who has both attack buttons.
        if (action != ControlAction::ATTACK_LEFT || PlayerController::inst->getBothControlAttackButtons()) {
            ControlButtonsController::inst->ShowReady(action, 1);
        }
    }
    PlayerPrefsController::SetTutorialBlockComplete();
    // Pass has hidden the block's hint, but it may still count as shown. With it forgotten, the
    // check in FollowBlockLesson is held up only by a weapon's hint that came in the meantime.
    lastHint = nullptr;
    StartRoutine(FreeEnemy());
    hintSteps = StartRoutine(FollowBlockLesson());
}

void TutorialController::Teach(Lesson next, Routine steps) {
    // Set before the steps start, so a press that comes early already passes the lesson, and Pass
    // then stops the steps still to come.
    waitingFor = next;
    lessonSteps = StartRoutine(std::move(steps));
}

// Ends the lesson if it is the one waiting, along with whatever it had yet to show.
bool TutorialController::Pass(Lesson done) {
    if (waitingFor != done) {
        return false;
    }
    // Cleared first, so that a second press finds no lesson to pass until the next Teach.
    waitingFor = Lesson::NONE;
    lessonSteps.Stop();
    if (done == Lesson::DRAG) {
        hand->HideDragPunch();
    } else {
        // Passing the release comes this way too, although the drag has already put the hand away;
        // JHand::Hide ignores a hand that is off or on its way out.
        hand->HideTapTutorial();
    }
    Thaw();
    if (lastHint) {
        lastHint->Hide();
    }
    return true;
}

// The waits before a freeze are timed so that the enemy's blow hangs just short of landing.
Routine TutorialController::TeachDodge() {
    co_await Linger(0.25f);
    EnemyController::inst->Strike(DamageType::SIMPLE);
    co_await Linger(0.8f);
    co_await Freeze(hints.dodge);
    // Offered only once the freeze is complete, about 0.25 + 0.8 + 0.55 = 1.6 s after the lesson
    // starts.
    SetDodgesReady(1);
    hand->ShowTapOnDodge();
}

Routine TutorialController::TeachDrag() {
    co_await Linger(1.4f);
    co_await Freeze(hints.drag);
    PlayerController::inst->OnHandRightReady(1);
    hand->ShowDragPunch();
}

Routine TutorialController::TeachRelease() {
    // A punch let go within this wait ends the routine through Pass, and the hint never shows.
    co_await Seconds(0.31f);
    ShowHint(*hints.release, RELEASE_HINT_TIME);
}

Routine TutorialController::TeachBlock() {
    co_await Linger(1.15f);
    EnemyController::inst->Strike(DamageType::SIMPLE);
    co_await Linger(0.925f);
    co_await Freeze(hints.block);
    ControlButtonsController::inst->ShowReady(ControlAction::BLOCK, 1);
    hand->ShowTapOnBlock();
}

// The hint is taken as a Ref by value because a routine lives on across its waits, when a
// reference to a caller's temporary would be gone.
Routine TutorialController::Freeze(Ref<TutorialHint> hint) {
    TimeScaleHandler::ModulateTimeScale(0, FREEZE_TIME);
    SlowMoFX::inst->Play();
    DarkenScreen::inst->Show(FREEZE_TIME);
    ShowHint(*hint, FREEZE_TIME);
    // Real time, since the scale is falling to 0 meanwhile and scaled seconds would stretch
    // without end.
    co_await Linger(FREEZE_TIME);
    TimeScaleHandler::SetTimeScale(0); // The exit panel may have put back a scale from half way down.
}

// By then the punch has landed.
Routine TutorialController::FreeEnemy() {
    co_await Seconds(0.5f);
    KeepAimOnEnemy(false);
    EnemyController::inst->SetBehaviourAllowed(true);
}

// While the punch is taught, a drag of any size turns the view only so far that the enemy stays in it, and
// the target behind the enemy catches the aim that passes over its head or beside it.
void TutorialController::KeepAimOnEnemy(bool keep) {
    lessonTarget->SetActive(keep);
    // An empty optional lifts the limit on the aim.
    ObservableParent::inst->HoldAimWithin(keep ? std::optional(lessonAimRange) : std::nullopt);
}

Routine TutorialController::FollowBlockLesson() {
    co_await Seconds(1.25f);
    // A weapon's hint that came up during the wait keeps its place, and the energy shield's is
    // dropped, not put off.
    if (!hintActive()) {
        co_await ShowWeaponHint(hints.energyShield);
    }
}

void TutorialController::CheckChargeGunTutorial() {
    if (!PlayerPrefsController::IsTutuorialChargeGunComplete() && !hintActive()) {
        // Saved as the hint appears, so a fight that ends half way through does not bring it back.
        // If another hint is up, nothing is saved and a later call tries again. The sword's hint
        // works the same way.
        PlayerPrefsController::SetTutorialChargeGunComplete();
        hintSteps = StartRoutine(ShowWeaponHint(hints.chargeGun));
    }
}

void TutorialController::CheckSwordTutorial() {
    if (!PlayerPrefsController::IsTutuorialSwordComplete() && !hintActive()) {
        PlayerPrefsController::SetTutorialSwordComplete();
        hintSteps = StartRoutine(ShowWeaponHint(hints.sword));
    }
}

void TutorialController::OnFightOver() {
    hintSteps.Stop();
    // Stopping the routine also drops the Hide at its end, so a weapon's hint would stay up
    // without this.
    if (lastHint) {
        lastHint->Hide();
    }
}

bool TutorialController::hintActive() const {
    return lastHint && lastHint->IsShown();
}

void TutorialController::ShowHint(TutorialHint& hint, float time) {
    lastHint = &hint;
    hint.Show(time);
}

Routine TutorialController::ShowWeaponHint(Ref<TutorialHint> hint) {
    ShowHint(*hint, FREEZE_TIME);
    // Counted from the start of the hint's entry, so of the 3 s about 2.45 are left after the 0.55
    // it takes to come in.
    co_await Seconds(WEAPON_HINT_STAY);
    // Hides its own hint rather than lastHint, which may have moved on to another by now.
    hint->Hide();
}

} // namespace game
