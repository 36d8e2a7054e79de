/*
 * Registers the shield with the player controller, clears it again with null, and by default
 * accepts the block.
 */
#include "game/player/shields/Equip_Shield.h"

#include "game/player/PlayerController.h"

namespace game {

void Equip_Shield::SelectThisEquip() {
    PlayerController::inst->SetShield(this);
}

void Equip_Shield::Unselect() {
    PlayerController::inst->SetShield(nullptr);
}

bool Equip_Shield::CheckBlockStart() {
    isActive = true;
    return true;
}

} // namespace game
