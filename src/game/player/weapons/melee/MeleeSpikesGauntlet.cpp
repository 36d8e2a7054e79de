/*
 * Swaps the robot's own hand and forearm for the gauntlet's model on that side, and gives them
 * back on Disable.
 */
#include "game/player/weapons/melee/MeleeSpikesGauntlet.h"

#include "game/player/robot/PlayerRobot.h"

namespace game {

void MeleeSpikesGauntlet::Bind(Fields& fields) {
    MeleeWeapon::Bind(fields);
    fields.Required("smrsR", smrsR);
    fields.Required("smrsL", smrsL);
}

void MeleeSpikesGauntlet::Prepare(bool handRight, MeleeWeaponParent& newSocket) {
    MeleeWeapon::Prepare(handRight, newSocket);
    smrsR->SetActive(handRight);
    smrsL->SetActive(!handRight);
    isWorn = true;
    ShowOwnArm(false);
}

void MeleeSpikesGauntlet::Disable() {
    MeleeWeapon::Disable();
    // The arm is given back once per Prepare. A Disable without one leaves the arm's visibility
    // alone.
    if (std::exchange(isWorn, false)) {
        ShowOwnArm(true);
    }
}

void MeleeSpikesGauntlet::ShowOwnArm(bool shown) const {
    Robot().SetHandVisible(armedToHandRight, shown);
    Robot().SetArmLowerVisible(armedToHandRight, shown);
}

} // namespace game
