/*
 * Swaps the hand's weapon: the old one is disabled before the new one is held, and null leaves the
 * socket empty.
 */
#include "game/player/weapons/MeleeWeaponParent.h"

namespace game {

void MeleeWeaponParent::SetWeapon(MeleeWeapon* newWeapon) {
    DisableWeapon();
    held = newWeapon;
    Prepare(false);
}

void MeleeWeaponParent::Prepare(bool checkSelected) {
    if (checkSelected) {
        TakeFromSlot();
    }
    if (held) {
        held->Prepare(IsRight(), *this);
    }
}

bool MeleeWeaponParent::OnAttackStart() {
    Forward(&MeleeWeapon::OnAttackStart);
    return hasWeapon();
}

} // namespace game
