/*
 * Carries a shot from aiming to impact through four tweens. PrepareToFire starts the vanes at once
 * and the charge half a second later. Fire breaks both, detaches the projectile and sends it
 * forward while the vanes open and slow down, and Land deals the damage and puts the projectile
 * back. The charge and its two sounds start only while `preparingFire` is set. `wingsRotate` alone
 * decides whether Update turns the vanes, whichever tween sets their speed.
 */
#include "game/enemy/opponent/weapons/EnemyWeapon_TauCannon.h"

#include "engine/animation/PoseBlend.h"
#include "engine/audio/AudioSource.h"
#include "engine/effects/ParticleSystem.h"
#include "game/core/sound/SoundPlayer.h"
#include "game/enemy/Enemy.h"
#include "game/enemy/FightTarget.h"

namespace game {
namespace {

constexpr float CHARGE_DELAY = 0.5f;
constexpr float SPIN_TIME = 1;
constexpr float DAMAGE_RANGE = 15;
constexpr float FLY_DISTANCE = 3;

} // namespace

void EnemyWeapon_TauCannon::Bind(Fields& fields) {
    EnemyArmGun::Bind(fields);
    fields.Required("wingsTransform", wingsTransform);
    fields.Optional("chargeUpTime", chargeUpTime);
    fields.Optional("wingsRotSpeedMax", wingsRotSpeedMax);
    fields.Required("curveWingsOpen", tweenWingsOpen.easing);
    fields.Required("projectileTransform", projectileTransform);
    fields.Required("projectileFX", projectileFX);
    fields.Required("projectileHit_FX", projectileHit_FX);
    fields.Optional("projectileTransforms", projectileTransforms);
    fields.Required("projectileHitTransform", projectileHitTransform);
    fields.Optional("projectileScaleMin", projectileScaleMin);
    fields.Optional("projectileScaleDiff", projectileScaleDiff);
    fields.Optional("hitScaleMin", hitScaleMin);
    fields.Optional("hitScaleDiff", hitScaleDiff);
    fields.Required("fireClip", fireClip);
    fields.Required("chargeSource", chargeSource);
    fields.Required("chargedSource", chargedSource);
    fields.Check(chargeUpTime > 0, "a charge takes time");
}

void EnemyWeapon_TauCannon::Init(Enemy& owner) {
    EnemyArmGun::Init(owner);
    // Kept before the first shot detaches the projectile, so that RestoreProjectile can put it
    // back under the same parent in the same pose.
    projectileSeat = projectileTransform->Parent();
    projectileStd = TransformValues(*projectileTransform);
    // The burst of a hit stays where the shot struck, when the shot goes back.
    projectileHitTransform->SetParent(&Owner());
    tweenChargeUp.SetTime(chargeUpTime);
    tweenChargeUp.onStart = [this] {
        if (preparingFire) {
            chargeSource->Play();
        }
    };
    // Fire silences the charging sound through this break; it stops only chargedSource directly.
    tweenChargeUp.onBreak = [this] { chargeSource->Stop(); };
    tweenChargeUp.onComplete = [this] {
        if (preparingFire) {
            chargedSource->Play();
        }
    };
    tweenWingsRotate.SetTime(SPIN_TIME);
    // Stays set after the spin-up ends, so the vanes hold full speed until the shot or a cancel.
    tweenWingsRotate.onStart = [this] { wingsRotate = true; };
    tweenWingsOpen.SetTime(SPIN_TIME);
    // The shot may come in mid spin-up, so the slowdown starts from the speed reached, not from
    // the maximum.
    tweenWingsOpen.onStart = [this] { wingsRotSpeedFrom = wingsRotSpeedCurr; };
    tweenWingsOpen.onUpdate = [this](float v) {
        wingsTransform->Require<PoseBlend>().SetWeight(v * PoseBlend::FULL_WEIGHT);
        SpinWings(wingsRotSpeedFrom, 0, v);
    };
    tweenWingsOpen.onComplete = [this] { wingsRotate = false; };
    tweenProjectileFly.onComplete = [this] { Land(); };
}

void EnemyWeapon_TauCannon::SetDamageReload(float damageMultiplier, float reloadTimePercent) {
    EnemyArmGun::SetDamageReload(damageMultiplier, reloadTimePercent);
    damageMin = damageCurr;
    damageMax = damageCurr + DAMAGE_RANGE;
    // A quicker charge whines higher: 1.25 for two seconds.
    chargeSource->SetPitch(1 + 0.75f * (chargeUpTime - 2.5f) / (1 - 2.5f));
}

void EnemyWeapon_TauCannon::Enable(bool handRight) {
    EnemyArmGun::Enable(handRight);
    RestoreProjectile();
}

void EnemyWeapon_TauCannon::Disable() {
    OnAttackCancelled();
    // The projectile is detached in flight, so hiding the weapon would not hide it: the flight is
    // stopped here and RestoreProjectile brings it home below.
    tweenProjectileFly.Break();
    tweenWingsOpen.Break();
    EnemyArmGun::Disable();
    RestoreProjectile();
    projectileHit_FX->StopAndClear();
}

void EnemyWeapon_TauCannon::PrepareToFire() {
    preparingFire = true;
    damageCurrCalculated = damageMin;
    tweenWingsRotate.Start();
    StartRoutine(ChargeCoroutine());
}

Routine EnemyWeapon_TauCannon::ChargeCoroutine() {
    co_await Seconds(CHARGE_DELAY);
    // The shot or a cancel may have come during the wait. Left to run, the charge is full 2.5
    // seconds after PrepareToFire with the default chargeUpTime.
    if (preparingFire) {
        tweenChargeUp.Start();
    }
}

void EnemyWeapon_TauCannon::Fire() {
    EnemyArmGun::Fire();
    // Also turns away a charge still waiting in ChargeCoroutine, when the shot comes within half a
    // second of PrepareToFire.
    preparingFire = false;
    projectileTransform->SetParent(nullptr);
    // Read once at the release: the projectile then keeps to its own straight line of 3 units,
    // however the arm moves.
    projectilePosFrom = projectileTransform->Position();
    projectilePosDiff = projectileTransform->Forward() * FLY_DISTANCE;
    tweenWingsRotate.Break();
    tweenChargeUp.Break();
    tweenProjectileFly.Start();
    tweenWingsOpen.Start();
    chargedSource->Stop();
    projectileHit_FX->StopAndClear();
    projectileFX->Play();
    // SetDamageReload has to run before the first shot: it sets the two bounds 15 apart, and with
    // both still 0 this would divide by zero.
    const float grown = (damageCurrCalculated - damageMin) / (damageMax - damageMin);
    for (const Ref<Node>& part : projectileTransforms) {
        part->SetLocalScale(projectileScaleMin + projectileScaleDiff * grown);
    }
    projectileHitTransform->SetLocalScale(hitScaleMin + hitScaleDiff * grown);
    SoundPlayer::inst()->PlaySoundFX(fireClip, 1.5f, 1, 0.5f);
}

void EnemyWeapon_TauCannon::Land() {
    FightTarget::inst->DealDamage(damageCurrCalculated, damageCurrCalculated * minDamagePercent, damageType);
    enemy->OnAttackPerformed();
    // Taken before RestoreProjectile, which moves the projectile back to the cannon.
    projectileHitTransform->SetPosition(projectileTransform->Position());
    projectileHit_FX->Play();
    RestoreProjectile();
}

// Ends only the aiming. A shot already flying is left alone and still lands, also when OnGameover
// calls this.
void EnemyWeapon_TauCannon::OnAttackCancelled() {
    preparingFire = false;
    tweenWingsRotate.Break();
    tweenChargeUp.Break();
    chargeSource->Stop();
    chargedSource->Stop();
    wingsRotate = false;
    wingsRotSpeedCurr = 0;
}

void EnemyWeapon_TauCannon::OnGameover() {
    OnAttackCancelled();
}

void EnemyWeapon_TauCannon::SpinWings(float from, float to, float progress) {
    wingsRotSpeedCurr = Lerp(from, to, progress);
}

void EnemyWeapon_TauCannon::Update() {
    if (wingsRotate) {
        wingsTransform->SetLocalAngles(wingsTransform->LocalAngles() +
                                       FORWARD_AXIS * (wingsRotSpeedCurr * Time::Delta()));
    }
}

void EnemyWeapon_TauCannon::RestoreProjectile() {
    projectileTransform->SetParent(projectileSeat, false);
    projectileStd.ApplyTo(*projectileTransform);
    projectileFX->StopAndClear();
}

} // namespace game
