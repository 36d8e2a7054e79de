/*
 * Swaps the robot's hand and forearm for the gun on Enable and gives them back on Disable.
 */
#include "game/enemy/opponent/weapons/EnemyArmGun.h"

#include "game/enemy/opponent/PlayerEnemy.h"

namespace game {

void EnemyArmGun::Enable(bool handRight) {
    EnemyWeaponAbstract::Enable(handRight);
    worn = true;
    PlayerEnemy::Of(*enemy).SetHandVisible(handRight, false);
    PlayerEnemy::Of(*enemy).OverrideForearmScale(handRight, true, forearmMinimizedBoneScale);
}

void EnemyArmGun::Disable() {
    EnemyWeaponAbstract::Disable();
    // Clears the flag as it reads it, so a Disable with no Enable before it leaves the arm alone.
    if (std::exchange(worn, false)) {
        PlayerEnemy::Of(*enemy).SetHandVisible(armedToHandRight, true);
        PlayerEnemy::Of(*enemy).OverrideForearmScale(armedToHandRight, false);
    }
}

} // namespace game
