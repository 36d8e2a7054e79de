/*
 * Moves a gun between its hidden and armed pose with one tween. PrepareToFire plays it forward
 * and, at the end, tells first the robot and then the gun; Hide plays it backward. The tween's
 * onComplete also serves as state: it is set for unfolding and null for folding, which OnGameOver
 * relies on.
 */
#include "game/player/weapons/WeaponParent.h"

#include "game/player/PlayerController.h"
#include "game/player/robot/PlayerRobot.h"

namespace game {
namespace {

constexpr float TIME_ARM = 0.6666667f;
constexpr float TIME_DISARM = 0.48333332f;

} // namespace

void WeaponParent::SetWeapon(WeaponFireAbstract* newWeapon) {
    DisableWeapon();
    if (!newWeapon) {
        // No new gun will set the arm's scale, so what the old one left is released here.
        WeaponFireAbstract::ReleaseArm(IsRight());
    }
    held = newWeapon;
    Prepare(false);
}

void WeaponParent::Prepare(bool checkSelected) {
    if (checkSelected) {
        TakeFromSlot();
    }
    if (held) {
        held->Owner().SetParent(&Owner(), false);
        held->Prepare(IsRight());
    }
}

void WeaponParent::OnGoActive() {
    Forward(&WeaponFireAbstract::OnGoActive);
    Place(0);
}

void WeaponParent::PrepareToFire() {
    // Needs a gun in the socket, as `held` is used directly.
    held->OnAttackPrepare();
    tweenArm.onComplete = [this] { OnArmed(); };
    tweenArm.Play(Tween::Direction::FORWARD, TIME_ARM, Easing::InOutQuad);
}

void WeaponParent::Hide() {
    tweenArm.onComplete = nullptr;
    tweenArm.Play(Tween::Direction::BACKWARD, TIME_DISARM, Easing::InOutQuad);
}

void WeaponParent::OnGameOver() {
    // A gun that is still unfolding must not open fire after the fight.
    if (tweenArm.IsActive() && tweenArm.onComplete) {
        Hide();
    }
    Forward(&WeaponFireAbstract::OnGameOver);
}

void WeaponParent::Place(float armed) {
    if (held) {
        held->SetArmedPosPercent(armed);
    }
}

void WeaponParent::OnArmed() {
    PlayerController::inst->playerRobot()->FirePrepared(*this);
    Forward(&WeaponFireAbstract::PreparedFire);
}

} // namespace game
