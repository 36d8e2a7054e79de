#include "game/player/damage/Vitals.h"

#include <algorithm>

#include "game/core/tween/Easing.h"

namespace game {

Vitals::Vitals(float healthMaxStd, std::span<const ArmourStats> pieces) : isFullSet(pieces.size() > 1) {
    for (const ArmourStats& piece : pieces) {
        total.armor += piece.armor;
        total.defense += piece.defense;
        total.addHp += piece.addHp;
        total.addAttack += piece.addAttack;
    }
    health = healthMax = healthMaxStd + total.addHp;
    armorCurr = total.armor;
}

float Vitals::ModulateDamageWithArmor(float damage, float damageMin) {
    // Half the defense always counts; all of it comes on top while the armour is whole.
    const float reduction = 0.5f * total.defense + total.defense * Easing::OutQuad(ArmorPercent());
    // A shield may take more than the whole hit, which must not mend the armour.
    armorCurr = std::max(0.0f, armorCurr - std::max(damage, 0.0f));
    return std::max(damage - reduction, damageMin);
}

void Vitals::Hurt(float force) {
    health = std::max(health - force, 0.0f);
}

} // namespace game
