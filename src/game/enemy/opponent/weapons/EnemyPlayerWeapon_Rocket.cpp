#include "game/enemy/opponent/weapons/EnemyPlayerWeapon_Rocket.h"

namespace game {

void EnemyPlayerWeapon_Rocket::Bind(Fields& fields) {
    EnemyWeaponRocket::Bind(fields);
    fields.Optional("flightOffset", flightOffset);
}

void EnemyPlayerWeapon_Rocket::Fire() {
    // NOLINTNEXTLINE(bugprone-parent-virtual-call): the reload, which the plain rocket skips.
    EnemyWeaponAbstract::Fire();
    EnemyWeaponRocket::Fire();
}

Vec3 EnemyPlayerWeapon_Rocket::Target() const {
    return Owner().ToWorld(projectileStd.position + flightOffset);
}

} // namespace game
