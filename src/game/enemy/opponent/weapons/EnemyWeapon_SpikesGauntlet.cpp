/*
 * Shows the half of the gauntlet for the armed hand and hides the robot's own arm there, then
 * undoes both on Disable.
 */
#include "game/enemy/opponent/weapons/EnemyWeapon_SpikesGauntlet.h"

#include "game/enemy/opponent/PlayerEnemy.h"

namespace game {

void EnemyWeapon_SpikesGauntlet::Bind(Fields& fields) {
    EnemyMeleeWeapon::Bind(fields);
    fields.Optional("manualHandScale", manualHandScale);
    fields.Required("smrsR", smrsR);
    fields.Required("smrsL", smrsL);
}

void EnemyWeapon_SpikesGauntlet::Enable(bool handRight) {
    // Comes first because it sets armedToHandRight, which ShowOwnArm reads.
    EnemyMeleeWeapon::Enable(handRight);
    smrsR->SetActive(handRight);
    smrsL->SetActive(!handRight);
    worn = true;
    ShowOwnArm(false);
}

// Gives back only the side that it took.
void EnemyWeapon_SpikesGauntlet::Disable() {
    EnemyMeleeWeapon::Disable();
    // A second Disable, or one before the first Enable, finds the flag clear and leaves the
    // robot's arm as it is.
    if (std::exchange(worn, false)) {
        (armedToHandRight ? smrsR : smrsL)->SetActive(false);
        ShowOwnArm(true);
    }
}

void EnemyWeapon_SpikesGauntlet::ShowOwnArm(bool shown) const {
    PlayerEnemy& robot = PlayerEnemy::Of(*enemy);
    robot.SetHandVisible(armedToHandRight, shown);
    robot.SetArmLowerVisible(armedToHandRight, shown);
    robot.OverrideHandScale(armedToHandRight, !shown, manualHandScale);
}

} // namespace game
