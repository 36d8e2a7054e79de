/*
 * Checks at binding that both hands and a projectile row are there, then swaps a hard strike for
 * what the hands left still allow.
 */
#include "game/roster/common/TwoHandedEnemy.h"

#include "game/enemy/modules/EnemyModule.h"

namespace game {

void TwoHandedEnemy::Bind(Fields& fields) {
    RosterEnemy::Bind(fields);
    fields.Check(leftHand && rightHand && HasRow("projectile"), "it needs both hands and a 'projectile'");
}

DamageType TwoHandedEnemy::Remap(DamageType chosen) const {
    if (chosen != DamageType::HARD || HandsLeft() == 2) {
        return chosen;
    }
    return HandsLeft() == 1 ? DamageType::PROJECTILE : DamageType::SIMPLE;
}

} // namespace game
