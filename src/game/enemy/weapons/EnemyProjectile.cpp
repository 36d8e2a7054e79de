/*
 * Sends one reusable projectile from a muzzle to the fixed point TARGET. Init wires the tween and
 * has to come before Shoot, which starts the delay. Launch places and shows the projectile when
 * the delay is over, and the tween's end calls `onHit` and hides it again.
 */
#include "game/enemy/weapons/EnemyProjectile.h"

#include "engine/effects/ParticleSystem.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/sound/SoundPlayer.h"
#include "game/enemy/EnemyController.h"

namespace game {
namespace {

constexpr Vec3 TARGET{0, 2.75f, 0};

} // namespace

void EnemyProjectile::Bind(Fields& fields) {
    fields.Required("muzzleTransform", muzzleTransform);
    fields.Optional("shootSound", shootSound);
}

void EnemyProjectile::Init(Action onHit, float flyTime) {
    Owner().SetActive(false);
    MeshRenderer::KeepMaterials(Owner());
    Owner().SetParent(&EnemyController::inst->Owner());

    tweenFly.SetTime(flyTime);
    tweenFly.onStartDelayComplete = [this] { Launch(); };
    tweenFly.onUpdate = [this](float v) { Owner().SetPosition(Lerp(posFrom, TARGET, v)); };
    tweenFly.onComplete = [this, onHit = std::move(onHit)] {
        Call(onHit);
        Owner().SetActive(false);
    };
}

void EnemyProjectile::Shoot(float delay) {
    // A negative delay, such as -0.2, counts as none.
    tweenFly.Start(std::max(delay, 0.0f));
}

void EnemyProjectile::Launch() {
    // Read when the delay is over, so the shot leaves from where the muzzle has moved to
    // meanwhile.
    posFrom = muzzleTransform->Position();
    Owner().SetPosition(posFrom);
    Owner().LookAt(TARGET);
    Owner().SetActive(true);
    if (auto* flash = muzzleTransform->Get<ParticleSystem>()) {
        flash->Play();
    }
    SoundPlayer::inst()->PlaySoundFX(shootSound, shootSoundVol, 0, 1);
}

} // namespace game
