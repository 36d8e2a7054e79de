/*
 * Flies the gun's own projectile node as the shot: Fire shows it and launches it, OnFlight turns
 * it level on the way, and OnArrival hides it and puts it back for the next shot. Between shots
 * the node stays inactive.
 */
#include "game/enemy/weapons/EnemyWeaponBlaster.h"

#include "game/core/sound/SoundPlayer.h"
#include "game/ui/effects/KaboomFx.h"

namespace game {
namespace {

constexpr Vec3 TARGET{0, 3, 0};
constexpr float FLIGHT_TIME = 0.15f;

} // namespace

void EnemyWeaponBlaster::Bind(Fields& fields) {
    EnemyGun::Bind(fields);
    fields.Required("fxTransform", fxTransform);
}

void EnemyWeaponBlaster::Enable(bool handRight) {
    EnemyGun::Enable(handRight);
    projectile->SetActive(false);
}

void EnemyWeaponBlaster::Fire() {
    projectile->SetActive(true);
    rotFrom = Tween::GetRotation(*projectile, Space::WORLD);
    Launch(TARGET, FLIGHT_TIME);
    KaboomFx::inst->Fire(fxTransform->Position(), 1, true);
    SoundPlayer::inst()->PlayCannonShot();
}

void EnemyWeaponBlaster::OnFlight(float progress) {
    // The angles shrink in proportion to progress: at 0.25 three quarters of rotFrom are left, at
    // 1 none.
    projectile->SetAngles(rotFrom * (1 - progress));
}

void EnemyWeaponBlaster::OnArrival() {
    projectile->SetActive(false);
    Reseat(projectileStd);
}

} // namespace game
