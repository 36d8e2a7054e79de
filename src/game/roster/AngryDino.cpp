/*
 * Gives an opponent a small fixed health on one early level and ties its blocking to one body
 * part. Prepare reads the level first, and getHealthTotal then follows that flag.
 */
#include "game/roster/AngryDino.h"

#include "game/enemy/modules/EnemyModule.h"
#include "game/roster/common/Beginners.h"

namespace game {
namespace {

constexpr float SECOND_LEVEL_HEALTH = 0.4f;

} // namespace

void AngryDino::Bind(Fields& fields) {
    RosterEnemy::Bind(fields);
    fields.Required("noseShell", noseShell);
    fields.Required("weaponPart", weaponPart);
    fields.Check(IsBodyPart(noseShell) && IsBodyPart(weaponPart), "its shell and launcher must be bodyParts");
}

void AngryDino::Prepare(const FightSetup& setup) {
    secondLevel = PlayerPrefsController::level == 2;
    RosterEnemy::Prepare(setup);
    if (secondLevel) {
        health = getHealthTotal();
    }
}

float AngryDino::getHealthTotal() const {
    // The level's multiplier is left out on level 2, so the health there is 0.4 whatever the
    // multiplier says.
    return secondLevel ? SECOND_LEVEL_HEALTH : currLevelHealthMultiplier * Variant().healthTotal;
}

DamageType AngryDino::Remap(DamageType chosen) const {
    return SpareBeginners(chosen);
}

float AngryDino::GetBlockedDamageMultiplier(bool projectile) const {
    return BlockShare(Has(noseShell) ? 2 : 1, projectile);
}

} // namespace game
