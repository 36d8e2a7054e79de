#include "game/player/shields/Equip_Shield.h"

namespace game {

void Equip_Shield::SelectThisEquip() {
    // TODO(player): PlayerController::SetShield(this)
}

void Equip_Shield::Unselect() {
    // TODO(player): PlayerController::SetShield(nullptr)
}

bool Equip_Shield::CheckBlockStart() {
    isActive = true;
    return true;
}

} // namespace game
