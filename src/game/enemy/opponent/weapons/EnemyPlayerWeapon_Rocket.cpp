#include "game/enemy/opponent/weapons/EnemyPlayerWeapon_Rocket.h"

namespace game {

void EnemyPlayerWeapon_Rocket::Fire() {
    // NOLINTNEXTLINE(bugprone-parent-virtual-call): the reload, which the plain rocket skips.
    EnemyWeaponAbstract::Fire();
    EnemyWeaponRocket::Fire();
}

Vec3 EnemyPlayerWeapon_Rocket::Target() const {
    return projectile->Parent()->ToWorld(projectile->LocalPosition() + FLIGHT_OFFSET);
}

} // namespace game
