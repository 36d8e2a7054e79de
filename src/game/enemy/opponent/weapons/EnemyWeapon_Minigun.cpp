/*
 * Runs an attack as a chain of tweens that starts in PrepareToFire. The barrels spin up,
 * StartBurst then sets the rounds going, each with its own delay, and EndBurst releases the
 * attack, starts the reload and lets the barrels run down. A round reports back through
 * OnBulletHit when it arrives. One spin tween serves both directions, and `speedUp` tells its end
 * whether to fire or to stand still.
 */
#include "game/enemy/opponent/weapons/EnemyWeapon_Minigun.h"

#include "engine/audio/AudioSource.h"
#include "engine/effects/ParticleSystem.h"
#include "game/enemy/FightTarget.h"
#include "game/enemy/opponent/PlayerEnemy.h"
#include "game/enemy/opponent/weapons/MinigunBullet_Enemy.h"

namespace game {
namespace {

constexpr float FIRE_ANIMATION_INTERVAL = 0.15f;
constexpr float BARRELS = 6;

} // namespace

void EnemyWeapon_Minigun::Bind(Fields& fields) {
    EnemyArmGun::Bind(fields);
    fields.Required("audioSource", audioSource);
    fields.Required("barrelsTransform", barrelsTransform);
    fields.Required("bulletSpawnPos", bulletSpawnPos);
    fields.Required("bulletPrefab", bulletPrefab);
    fields.Optional("bulletDamageMultiplier", bulletDamageMultiplier);
    fields.Optional("continuingFiringTime", continuingFiringTime);
    fields.Optional("speedUpTime", speedUpTime);
    fields.Optional("rounds", rounds);
    fields.Required("firesFX", firesFX);
    fields.Required("gilzesFX", gilzesFX);
    fields.Check(rounds > 0 && continuingFiringTime > 0 && speedUpTime > 0, "a burst needs rounds and time");
}

void EnemyWeapon_Minigun::Init(Enemy& owner) {
    EnemyArmGun::Init(owner);
    aimTimeTotal = continuingFiringTime;
    const float rpm = static_cast<float>(rounds) / continuingFiringTime * 60;
    // One round goes with a sixth of a turn: 25 rounds in 2.25 seconds are about 667 a minute,
    // which makes about 667 degrees a second.
    rotSpeedMax = rpm / 60 / BARRELS * 360;
    const float fireDelay = continuingFiringTime / static_cast<float>(rounds);
    // The prefab itself is the first round. The clones are all taken before any Init, which would
    // reparent and hide what is copied.
    bullets = {bulletPrefab};
    for (int i = 1; i < rounds; ++i) {
        bullets.emplace_back(&bulletPrefab->Owner().Clone().Require<MinigunBullet_Enemy>());
    }
    for (int i = 0; i < rounds; ++i) {
        // With 25 rounds in 2.25 seconds the delays go up in steps of 0.09, so the last round
        // leaves at 2.16.
        bullets[i]->Init(*this, fireDelay * static_cast<float>(i), *bulletSpawnPos, i == rounds - 1);
    }
    tweenRotateSpeed.SetTime(speedUpTime);
    tweenRotateSpeed.onComplete = [this] {
        if (speedUp) {
            StartBurst();
        } else {
            rotating = false;
        }
    };
    tweenBurst.SetTime(continuingFiringTime);
    tweenBurst.onUpdate = [this](float /*v*/) {
        PlayerEnemy::Of(*enemy).AnimateFire(FIRE_ANIMATION_INTERVAL);
    };
    tweenBurst.onComplete = [this] { EndBurst(); };
}

void EnemyWeapon_Minigun::SetDamageReload(float damageMultiplier, float reloadTimePercent) {
    EnemyArmGun::SetDamageReload(damageMultiplier, reloadTimePercent);
    // With the defaults, a damageCurr of 100 becomes 150 for the burst, or 6 for each of 25
    // rounds.
    bulletDamage = damageCurr * bulletDamageMultiplier / static_cast<float>(rounds);
}

void EnemyWeapon_Minigun::Enable(bool handRight) {
    EnemyArmGun::Enable(handRight);
    rotSpeedCurr = 0;
}

void EnemyWeapon_Minigun::Disable() {
    // Drops only the rounds still waiting; the loop below takes those in flight as well.
    OnGameover();
    for (const Ref<MinigunBullet_Enemy>& bullet : bullets) {
        bullet->Disable();
    }
    EnemyArmGun::Disable();
}

void EnemyWeapon_Minigun::PrepareToFire() {
    // Fire does nothing here, so the weapon is marked busy now, and its reload waits for EndBurst.
    ready = false;
    rotating = speedUp = true;
    Spin(0, rotSpeedMax);
}

void EnemyWeapon_Minigun::Spin(float from, float to) {
    rotSpeedFrom = from;
    rotSpeedDiff = to - from;
    tweenRotateSpeed.Start();
}

void EnemyWeapon_Minigun::StartBurst() {
    for (const Ref<MinigunBullet_Enemy>& bullet : bullets) {
        bullet->Fire();
    }
    ShowFiring(true);
    tweenBurst.Start();
}

void EnemyWeapon_Minigun::EndBurst() {
    PlayerEnemy::Of(*enemy).ReleaseAttack();
    tweenReload.Start();
    // Cleared before the run-down, whose end would otherwise start another burst.
    speedUp = false;
    Spin(rotSpeedCurr, 0);
    ShowFiring(false);
}

void EnemyWeapon_Minigun::ShowFiring(bool firing) {
    if (firing) {
        gilzesFX->Play();
        firesFX->Play();
        audioSource->Play();
    } else {
        gilzesFX->Stop();
        firesFX->Stop();
        audioSource->Stop();
    }
}

void EnemyWeapon_Minigun::OnBulletHit(bool lastBullet) {
    FightTarget::inst->DealDamage(bulletDamage, bulletDamage * minDamagePercent, damageType);
    // The attack counts as performed once, on the round with the longest delay.
    if (lastBullet) {
        enemy->OnAttackPerformed();
    }
}

// Rounds already on their way still arrive.
void EnemyWeapon_Minigun::OnGameover() {
    rotating = speedUp = false;
    tweenRotateSpeed.Break();
    tweenBurst.Break();
    ShowFiring(false);
    for (const Ref<MinigunBullet_Enemy>& bullet : bullets) {
        bullet->BreakFlyTween();
    }
}

void EnemyWeapon_Minigun::Update() {
    if (rotating) {
        barrelsTransform->SetLocalAngles(barrelsTransform->LocalAngles() +
                                         FORWARD_AXIS * (rotSpeedCurr * Time::Delta()));
    }
}

} // namespace game
