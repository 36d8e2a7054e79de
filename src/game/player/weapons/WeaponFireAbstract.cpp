/*
 * Puts a gun into a hand, poses it and deals its damage. The pose is a blend of two bound
 * transforms, set by a share from 0 to 1. Prepare also drops the overrides on the arm's scale, so
 * a gun that resizes the arm has to do so after calling it.
 */
#include "game/player/weapons/WeaponFireAbstract.h"

#include "game/battle/camera/MainCamera.h"
#include "game/enemy/EnemyController.h"
#include "game/player/PlayerController.h"
#include "game/player/aim/ObservableParent.h"
#include "game/player/robot/PlayerRobot.h"

namespace game {
namespace {

constexpr float HIT_SHAKE = 0.3f;

} // namespace

void WeaponFireAbstract::Bind(Fields& fields) {
    AbstractWeapon::Bind(fields);
    fields.Required("transformHidden", transformHidden);
    fields.Required("transformArmed", transformArmed);
}

void WeaponFireAbstract::SelectThisEquip() {
    PlayerController::inst->SetWeapon(this, IsInRightSlot());
}

void WeaponFireAbstract::Unselect() {
    PlayerController::inst->SetWeapon(nullptr, armedToHandRight);
}

void WeaponFireAbstract::SetArmedPosPercent(float percent) {
    Lerp(transformHidden, transformArmed, percent).ApplyTo(Owner());
}

void WeaponFireAbstract::Prepare(bool handRight) {
    TakeInHand(handRight);
    ReleaseArm(handRight);
}

void WeaponFireAbstract::ReleaseArm(bool handRight) {
    Robot().OverrideForearmScale(handRight, false);
    Robot().OverrideHandScale(handRight, false);
}

bool WeaponFireAbstract::TryHit(float damage) const {
    if (!ObservableParent::inst->IsRaycastingEnemy(splashRadius)) {
        return false;
    }
    // A damage of 2 with a multiplier of 1.5 deals 3. NO_CRIT marks the hit as not critical.
    EnemyController::inst->DealDamage(damage * PlayerController::inst->weaponDamageMultiplier(), true,
                                      NO_CRIT);
    MainCamera::inst->EnableShaking(HIT_SHAKE, false);
    return true;
}

} // namespace game
