/*
 * Replaces the shot of a two-handed opponent with one projectile for each hand. Both are set up
 * with the damage and flight time of the same row, and other strikes go to the base class.
 */
#include "game/roster/AngryGolemFire.h"

#include "game/enemy/modules/EnemyModule.h"
#include "game/enemy/weapons/EnemyProjectile.h"

namespace game {
namespace {

constexpr float SECOND_SHOT_DELAY = 0.2f;

} // namespace

void AngryGolemFire::Bind(Fields& fields) {
    TwoHandedEnemy::Bind(fields);
    fields.Required("projectileLeft", projectileLeft);
    fields.Required("projectileRight", projectileRight);
}

void AngryGolemFire::Init() {
    // Both callbacks hold this reference, so the row must stay where it is for as long as the
    // shots are in use.
    const StrikeRow& doubleShot = Row("projectile");
    for (const Ref<EnemyProjectile>& shot : {projectileLeft, projectileRight}) {
        shot->Init([this, &doubleShot] { Inflict(doubleShot); }, doubleShot.flyTime);
    }
    TwoHandedEnemy::Init();
}

void AngryGolemFire::Land(const StrikeRow& row) {
    if (row.kind != DamageType::PROJECTILE) {
        TwoHandedEnemy::Land(row);
        return;
    }
    if (Has(leftHand)) {
        projectileLeft->Shoot();
    }
    if (Has(rightHand)) {
        projectileRight->Shoot(SECOND_SHOT_DELAY);
    }
}

} // namespace game
