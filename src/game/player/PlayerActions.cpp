// What the buttons make the player do, and when they may.

#include "game/battle/camera/MainCamera.h"
#include "game/battle/controls/ControlButtonAttack.h"
#include "game/battle/controls/ControlButtonsController.h"
#include "game/battle/hud/Scope.h"
#include "game/core/lessons/Lessons.h"
#include "game/core/save/PlayerPrefsController.h"
#include "game/core/sound/SoundPlayer.h"
#include "game/enemy/EnemyController.h"
#include "game/enemy/opponent/PlayerEnemy.h"
#include "game/player/PlayerController.h"
#include "game/player/actions/DodgeMotion.h"
#include "game/player/aim/ObservableParent.h"
#include "game/player/aim/SliderParent.h"
#include "game/player/robot/PlayerRobot.h"
#include "game/player/robot/RobotArm.h"
#include "game/player/shields/Equip_Shield.h"
#include "game/player/weapons/MeleeWeapon.h"
#include "game/player/weapons/MeleeWeaponParent.h"
#include "game/player/weapons/WeaponFireAbstract.h"
#include "game/player/weapons/WeaponParent.h"
#include "game/ui/effects/PunchFX.h"

namespace game {
namespace {

constexpr float LUNGE_DISTANCE = 2;
constexpr float HIT_LEAD = 0.05f; // The fist arrives this long before the lunge ends.
constexpr float PERFORM_TIME = 1;
constexpr float DODGE_RELOAD_EXTRA = 1.2f; // Beyond the dodge's own reload time.

// Returns whether `val` is one of the two that change anything.
bool Report(bool& isReady, float val) {
    // Only exactly 0 and 1 are states; a value on the way, such as 0.4, leaves `isReady` as it
    // was.
    if (val != 0 && val != 1) {
        return false;
    }
    isReady = val == 1;
    return true;
}

ControlButtonsController& Controls() {
    return *ControlButtonsController::inst;
}

void EnableButtons() {
    Controls().SetButtonsEnable(true, false);
}

void HideScope() {
    Scope::inst->Hide(0.15f);
}

void WarnLeagueOpponent() {
    // PlayerEnemy::inst is reached only after the enemy is known to be that kind.
    if (EnemyController::inst && EnemyController::inst->isPlayerEnemy()) {
        PlayerEnemy::inst->OnPlayerReleasedAttack();
    }
}

} // namespace

void PlayerController::InitActions() {
    // PrepareAction turns the buttons off, and this turns them on again at the release. The
    // performing itself ends PERFORM_TIME later.
    action.onReleased = [this] {
        EnableButtons();
        StartRoutine(EndPerformingLater());
    };
    tweenPunchReload.SetTime(timing.punchReloadTime);
    tweenBlockReload.SetTime(timing.blockReloadTime);
    tweenDodgeLeftReload.SetTime(timing.dodgeReloadTime + DODGE_RELOAD_EXTRA);
    tweenDodgeRightReload.SetTime(timing.dodgeReloadTime + DODGE_RELOAD_EXTRA);
    // Clearing first keeps a repeated call from piling up handlers. It also drops whatever else is
    // in the list, so Init adds its own subscriptions after this call.
    subscriptions.clear();
    subscriptions.push_back(
        ControlButtonsController::actionPressed.Subscribe([this](ControlAction pressed) { Act(pressed); }));
    subscriptions.push_back(
        ControlButtonsController::actionReleased.Subscribe([this] { RequestReleaseAction(); }));
}

void PlayerController::Act(ControlAction pressed) {
    switch (pressed) {
    case ControlAction::ATTACK_RIGHT:
        return PrepareAttackHandR();
    case ControlAction::ATTACK_LEFT:
        return PrepareAttackHandL();
    case ControlAction::BLOCK:
        return StartBlocking();
    case ControlAction::DODGE_LEFT:
        return Dodge(true);
    case ControlAction::DODGE_RIGHT:
        return Dodge(false);
    }
}

Routine PlayerController::EndPerformingLater() {
    co_await Seconds(PERFORM_TIME);
    action.EndPerforming();
}

// The shared way into punching, firing and blocking. `release` is kept by the action cycle and is
// told whether the action was cancelled; `isAttack` is false only for the block.
void PlayerController::PrepareAction(float prepareTime, ActionCycle::Release release, bool isAttack) {
    action.Prepare(prepareTime, std::move(release), isAttack);
    Controls().SetButtonsEnable(false, false);
}

void PlayerController::RequestReleaseAction() {
    // Once the health is gone, letting go of a button no longer releases the action.
    if (health() > 0) {
        action.RequestRelease();
    }
}

void PlayerController::BreakAction() {
    action.Break();
    HideScope();
    ObservableParent::inst->RestoreRotToDef(0.75f);
}

void PlayerController::CheckCancelAttack() {
    // A block and a burst already being fired are left alone; only an attack still in preparation
    // is broken off and cancelled.
    if (action.IsPreparing() && !isBlocking && !continuingFiring) {
        BreakAction();
        action.Cancel();
    }
}

void PlayerController::OnEnemyDefeated() {
    // The buttons are about to go, so the release of one that is being held would never arrive.
    CheckCancelAttack();
    // A held block passes through the check above untouched, so it is released here as if the
    // button had been let go.
    RequestReleaseAction();
    robot->OnGameOver();
}

// Until further notice, unless `time` is positive.
void PlayerController::CommonUnavailable(float time) {
    locked = true;
    // With zero or less no unlocking is scheduled, and the lock stays until something else lifts
    // it, as FreeActions does.
    if (time > 0) {
        StartRoutine(UnlockAfter(time));
    }
    Controls().SetButtonsEnable(false, !continuingFiring);
}

Routine PlayerController::UnlockAfter(float time) {
    co_await Seconds(time);
    // A second hit may have knocked the player out meanwhile.
    if (health() > 0) {
        // A player without health stays locked here; Revive frees the actions through FreeActions.
        locked = false;
        EnableButtons();
    }
}

void PlayerController::PrepareAttack(bool handRight) {
    // Refusing while an action is being prepared also protects the two fields below, which the
    // release reads later to know the hand.
    if (action.IsPreparing() || !(handRight ? handRightAvailable() : handLeftAvailable())) {
        return;
    }
    attackHandRight = handRight;
    // A hand without a gun punches, whether it is bare or holds a melee weapon.
    attackIsMelee = !robot->GetWeaponParent(handRight).hasWeapon();
    attackIsMelee ? PreparePunch() : PrepareFire();
}

void PlayerController::PreparePunch() {
    PrepareAction(
        timing.punchPrepareTime, [this](bool cancelled) { ReleasePunch(cancelled); }, true);
    robot->PreparePunch(attackHandRight);
    Scope::inst->Show(robot->GetMeleeWeaponScopeMode(attackHandRight));
    Lessons::inst->CheckOnPunchPrepared();
}

void PlayerController::ReleasePunch(bool cancelled) {
    // A cancelled punch returns before the hand is marked as busy, so it costs no reload.
    if (cancelled) {
        robot->GetMeleeWeaponParent(attackHandRight).OnAttackBroken();
        return;
    }
    OnHandReady(attackHandRight, 0);
    if (!robot->ReleasePunch(attackHandRight)) {
        // The reload outlasts this attack, and the other hand may attack meanwhile and change
        // `attackHandRight`. The hand that is reloading is therefore remembered separately, for
        // OnHandReady to compare. The tween is started only if the robot's ReleasePunch returns
        // false.
        punchReloadHandRight = attackHandRight;
        tweenPunchReload.Start();
    }
    SliderParent::inst->SlideTo(LUNGE_DISTANCE, timing.punchAttackTime, true, timing.punchReturnTime);
    // The hand is passed by value, since `attackHandRight` may belong to a new attack by the time
    // the blow lands.
    StartRoutine(LandPunch(attackHandRight));
    HideScope();
    SoundPlayer::inst()->PlaySwing(1);
    Lessons::inst->CheckOnPunchReleased();
    WarnLeagueOpponent();
}

Routine PlayerController::LandPunch(bool handRight) {
    // An attack time of 0.3 seconds makes the blow land after 0.25. Whether it hits is judged then
    // and not at the release, so an enemy who has left the splash radius by that moment takes no
    // damage.
    co_await Seconds(timing.punchAttackTime - HIT_LEAD);
    const RobotArm& arm = robot->Arm(handRight);
    if (ObservableParent::inst->IsRaycastingEnemy(arm.MeleeSocket().GetSplashRadius())) {
        // The bare fist's values go in as the starting point, and the multiplier is applied after
        // GetMeleeAttackDamage has been asked.
        float damage = punchDamage;
        float crit = MeleeWeapon::NO_CRIT;
        robot->GetMeleeAttackDamage(handRight, damage, crit);
        EnemyController::inst->DealDamage(damage * weaponDamageMultiplier(), false,
                                          crit * weaponDamageMultiplier());
        PunchFX::inst->Play();
        MainCamera::inst->EnableShaking(0.2f, false, -1);
    }
    // Outside the test on purpose of order: the socket is told of the attack on a miss as well.
    arm.MeleeSocket().OnAttack();
}

void PlayerController::PrepareFire() {
    PrepareAction(
        timing.firePrepareTime, [this](bool cancelled) { Fire(cancelled); }, true);
    robot->PrepareFire(attackHandRight);
    Scope::inst->Show(ScopeMode::SHARP);
}

void PlayerController::Fire(bool cancelled) {
    // A gun that fires bursts hides the scope and takes the hand away by itself, when it is done.
    if (!robot->GetWeaponParent(attackHandRight).weapon()->continuingFiring()) {
        HideScope();
        // A cancelled shot hides the scope too, but leaves the hand ready.
        if (!cancelled) {
            OnHandReady(attackHandRight, 0);
        }
    }
    robot->Fire(cancelled, attackHandRight);
    WarnLeagueOpponent();
}

void PlayerController::StartBlocking() {
    // The shield is tested for null before CheckBlockStart is called on it, and that call is
    // reached only when the other conditions allow a block.
    if (action.IsPreparing() || !blockAvailable() || !selectedShield || !selectedShield->CheckBlockStart()) {
        return;
    }
    // The preparing time serves as the shortest time a block lasts. The callback ignores whether
    // it was cancelled, so a block ends the same way in both cases.
    PrepareAction(
        timing.blockingTimeMin, [this](bool) { EndBlocking(); }, false);
    isBlocking = true;
    ObservableParent::inst->RestoreRotToDef(0.5f);
    robot->StartBlocking();
    Lessons::inst->CheckOnBlockPressed();
}

void PlayerController::EndBlocking() {
    // Cleared before the health is looked at, so that a knocked-out player does not remain marked
    // as blocking.
    isBlocking = false;
    if (health() <= 0) {
        return;
    }
    robot->EndBlocking();
    // An energy shield is told that the block is over and gets no timed reload here; any other
    // shield waits for the block tween.
    if (HasEnergyShield()) {
        selectedShield->OnBlockEnd();
    } else {
        ReloadBlock();
    }
}

void PlayerController::ReloadBlock() {
    OnBlockReady(0);
    tweenBlockReload.Start();
}

void PlayerController::Dodge(bool left) {
    if (action.IsPreparing() || !(left ? dodgeLeftAvailable() : dodgeRightAvailable())) {
        return;
    }
    // This must come before Start: reporting 0 breaks the reload tween of that side, so in the
    // other order the new reload would be stopped at once. A dodge does not go through
    // PrepareAction, so it leaves the buttons on and has no release.
    OnDodgeReady(left, 0);
    DodgeReload(left).Start();
    robot->Dodge(left);
    dodgeMotion->Start(left);
    Lessons::inst->CheckOnDodgePressed();
}

bool PlayerController::dodge() const {
    // True only while the immunity lasts, which need not be the whole movement.
    return dodgeMotion->IsImmune();
}

void PlayerController::OnHandReady(bool handRight, float val) {
    // `val` is the progress of the reload: 0 makes the hand busy, 1 makes it ready, and values
    // between only change what the button shows.
    Report(handRight ? ready.handRight : ready.handLeft, val);
    // The tutorial may give a hand back before its reload is over.
    if (val == 1) {
        // The punch tween serves both hands, so it is broken only if it is reloading this one;
        // otherwise giving back the right hand would end the left hand's reload.
        if (punchReloadHandRight == handRight) {
            tweenPunchReload.Break();
        }
        if (AbstractWeapon* weapon = robot->Arm(handRight).Weapon()) {
            weapon->CheckBreakReloadTween();
        }
    }
    Controls().ShowReady(handRight ? ControlAction::ATTACK_RIGHT : ControlAction::ATTACK_LEFT, val);
}

void PlayerController::OnBlockReady(float val) {
    Report(ready.block, val);
    Controls().ShowReady(ControlAction::BLOCK, val);
}

void PlayerController::OnDodgeReady(bool left, float val) {
    // Both ends, 0 and 1, stop the tween of this side. A value such as 0.5 lets it run on and only
    // updates the button.
    if (Report(left ? ready.dodgeLeft : ready.dodgeRight, val)) {
        DodgeReload(left).Break();
    }
    Controls().ShowReady(left ? ControlAction::DODGE_LEFT : ControlAction::DODGE_RIGHT, val);
}

} // namespace game
