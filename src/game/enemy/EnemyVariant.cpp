/*
 * Reads one variant of an enemy from its fields; the particle gradient has to be given, and the
 * rest may stay at the struct's defaults.
 */
#include "game/enemy/EnemyVariant.h"

namespace game {

void EnemyVariant::Bind(Fields& fields) {
    fields.Optional("healthTotal", healthTotal);
    fields.Optional("blockTimeLong", blockTimeLong);
    fields.Optional("blockActionUnderDangerFrequency", blockActionUnderDangerFrequency);
    fields.Optional("playerPrepareAttackTimeToBlock", playerPrepareAttackTimeToBlock);
    fields.Optional("delayBetweenActionsMin", delayBetweenActionsMin);
    fields.Optional("delayBetweenActionsMax", delayBetweenActionsMax);
    fields.Optional("useWeapon", useWeapon);
    fields.Optional("texture", texture);
    fields.Required("damageParticlesGradient", damageParticlesGradient);
    // EstimateHealth divides by the healthTotal it is given, and a weakened herd by its own.
    fields.Check(healthTotal > 0, "healthTotal must be above 0");
}

} // namespace game
