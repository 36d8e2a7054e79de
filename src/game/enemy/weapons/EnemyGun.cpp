/*
 * Flies a gun's one projectile from the barrel to a point of the world, with hooks for derived
 * classes along the way. Launch detaches it and starts the tween, Fly moves it and calls OnFlight,
 * and its arrival calls Hit and then OnArrival. This class itself reseats the projectile only on
 * Enable and Disable, not on arrival.
 */
#include "game/enemy/weapons/EnemyGun.h"

#include "engine/render/MeshRenderer.h"
#include "game/enemy/Enemy.h"

namespace game {

void EnemyGun::Bind(Fields& fields) {
    EnemyWeaponAbstract::Bind(fields);
    fields.Required("projectile", projectile);
}

void EnemyGun::Init(Enemy& owner) {
    EnemyWeaponAbstract::Init(owner);
    seat = projectile->Parent();
    projectileStd = TransformValues(*projectile);
    MeshRenderer::KeepMaterials(*projectile);
    tweenProjectile.onComplete = [this] {
        Hit();
        OnArrival();
    };
}

// Passes the bound `damage`, not damageCurr, so the multiplier of SetDamageReload has no part in
// it.
void EnemyGun::Hit() {
    enemy->InflictDamageToThePlayer(damage, DamageType::PROJECTILE);
}

void EnemyGun::Enable(bool handRight) {
    EnemyWeaponAbstract::Enable(handRight);
    Reseat(projectileStd);
}

void EnemyGun::Disable() {
    EnemyWeaponAbstract::Disable();
    Reseat(projectileStd);
}

void EnemyGun::Launch(Vec3 target, float flightTime) {
    projectile->SetParent(nullptr);
    posFrom = projectile->Position();
    posTo = target;
    tweenProjectile.SetTime(flightTime);
    tweenProjectile.Start();
}

void EnemyGun::Reseat(const TransformValues& pose) {
    projectile->SetParent(seat, false);
    pose.ApplyTo(*projectile);
}

void EnemyGun::Fly(float progress) {
    projectile->SetPosition(Lerp(posFrom, posTo, progress));
    OnFlight(progress);
}

} // namespace game
