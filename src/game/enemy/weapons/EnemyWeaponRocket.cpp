#include "game/enemy/weapons/EnemyWeaponRocket.h"

#include "engine/effects/ParticleSystem.h"
#include "game/core/sound/SoundPlayer.h"
#include "game/ui/effects/KaboomFx.h"

namespace game {
namespace {

constexpr Vec3 TARGET{0, 3, 2};
constexpr float FLIGHT_TIME = 0.21f;

} // namespace

void EnemyWeaponRocket::Bind(Fields& fields) {
    EnemyGun::Bind(fields);
    fields.Required("particles", particles);
}

// A rocket that is still sliding into place leaves from where it has got to.
void EnemyWeaponRocket::Fire() {
    tweenRocketReload.Break();
    Launch(Target(), FLIGHT_TIME);
    particles->Play();
    SoundPlayer::inst()->PlayRocketLaunch(false);
}

Vec3 EnemyWeaponRocket::Target() const {
    return TARGET;
}

void EnemyWeaponRocket::OnArrival() {
    KaboomFx::inst->Fire(projectile->Position(), 0.5f, false);
    Reseat(reloadPose);
    tweenRocketReload.Start();
    particles->Stop();
}

} // namespace game
