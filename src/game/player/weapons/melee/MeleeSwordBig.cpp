#include "game/player/weapons/melee/MeleeSwordBig.h"

#include "game/player/PlayerController.h"

namespace game {
namespace {

// Enemies grow with this, since its wide cut hits harder than its damage says.
constexpr float STRIKE_WEIGHT = 1.45f;

} // namespace

void MeleeSwordBig::SelectThisEquip() {
    PlayerController::inst->SetMeleeWeapon(this, true);
    PlayerController::inst->SetMeleeWeapon(nullptr, false);
}

void MeleeSwordBig::Unselect() {
    PlayerController::inst->SetMeleeWeapon(nullptr, true);
}

float MeleeSwordBig::GetOneStrikeDamage() const {
    return MeleeSword::GetOneStrikeDamage() * STRIKE_WEIGHT;
}

} // namespace game
