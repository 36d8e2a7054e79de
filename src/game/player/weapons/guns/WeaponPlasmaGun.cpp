/*
 * Turns the time the button is held into damage. OnAttackPrepare begins the show at the press,
 * PreparedFire starts the charge tween, and SetCharge keeps the share reached along with its
 * visible signs. Fire ends the charging and hands the ball a callback that deals the damage on
 * arrival. preparingFire spans all of this, and StopCharging, shared by the shot, the quick load
 * and disabling, clears it.
 */
#include "game/player/weapons/guns/WeaponPlasmaGun.h"

#include "engine/audio/AudioSource.h"
#include "engine/effects/ParticleSystem.h"
#include "game/battle/camera/MainCamera.h"
#include "game/battle/controls/ChargeFill.h"
#include "game/core/lessons/Lessons.h"
#include "game/core/sound/SoundPlayer.h"
#include "game/core/sound/VibrationUnit.h"
#include "game/player/PlayerController.h"
#include "game/player/aim/ObservableParent.h"
#include "game/player/aim/SliderParent.h"
#include "game/player/weapons/guns/PlasmaBall.h"
#include "game/player/weapons/guns/PlasmaWings.h"

namespace game {
namespace {

enum SpecID { DAMAGE_MIN, DAMAGE_MAX, CHARGE_TIME, RELOAD_TIME };

constexpr Vec3 TARGET_WITHOUT_ENEMY{0, 0, 12};

constexpr float FIRE_VOLUME = 1.5f;
constexpr int FIRE_CHANNEL = 1;
constexpr float FIRE_PITCH = 0.5f;

constexpr float RECOIL_UNCHARGED = 0.8f;
constexpr float RECOIL_CHARGED = 1.3f;
constexpr float SLIDE_BACK_TIME = 0.1f;
constexpr float SLIDE_RETURN_TIME = 0.55f;

// The whine is made for the slowest charge, and is sped up for a faster one.
float ChargePitch(float chargeUpTime) {
    constexpr float SLOWEST = 2.5f;
    constexpr float FASTEST = 1;
    constexpr float PITCH_OF_FASTEST = 1.75f;
    // A charge of 2.5 seconds gives share 0 and pitch 1, 1.75 seconds gives 0.5 and 1.375, and 1
    // second gives 1 and 1.75.
    return Lerp(1.0f, PITCH_OF_FASTEST, (chargeUpTime - SLOWEST) / (FASTEST - SLOWEST));
}

} // namespace

void WeaponPlasmaGun::Bind(Fields& fields) {
    ArmCannon::Bind(fields);
    fields.Required("wings", wings);
    fields.Required("ball", ball);
    fields.Required("lightning", lightning);
    fields.Required("lightningColorGradient", lightningColorGradient);
    fields.Required("fireClip", fireClip);
    fields.Required("chargeSource", chargeSource);
    fields.Required("chargedSource", chargedSource);
}

void WeaponPlasmaGun::OnGoActive() {
    ArmCannon::OnGoActive();
    damageMin = ScaledSpec(DAMAGE_MIN);
    damageMax = ScaledSpec(DAMAGE_MAX);
    tweenReload.SetTime(Spec(RELOAD_TIME));
    tweenChargeUp.SetTime(Spec(CHARGE_TIME));
    chargeSource->SetPitch(ChargePitch(Spec(CHARGE_TIME)));
}

float WeaponPlasmaGun::GetOneStrikeDamage() const {
    // The mean of the least and the greatest damage, divided by the display scale. It reads the
    // specs, so it does not depend on OnGoActive having filled the damage fields.
    return (Spec(DAMAGE_MIN) + Spec(DAMAGE_MAX)) / (2 * DAMAGE_DISPLAY_SCALE);
}

void WeaponPlasmaGun::Disable() {
    StopCharging();
    // A ball in flight hangs from the pool, not from this gun. Restore brings it back and breaks
    // its flight, so its strike is not called later.
    ball->Restore();
    ArmCannon::Disable();
}

void WeaponPlasmaGun::OnAttackPrepare() {
    Lessons::inst->CheckChargeGunTutorial();
    ArmCannon::OnAttackPrepare();
    preparingFire = true;
    // The spin starts at the press but the charge only after the arm is ready, so the preparation
    // time is added to let both peak together.
    wings->SpinUp(tweenChargeUp.GetTime() + PlayerController::inst->firePrepareTime());
    ChargeFill::inst->ShowUp();
    // Clears the last shot's charge. A release before PreparedFire thus fires at damageMin.
    SetCharge(0);
}

void WeaponPlasmaGun::PreparedFire() {
    // False if the shot or a cancel came first, in which case no charge may start.
    if (preparingFire) {
        lightning->Play();
        chargeSource->Play();
        tweenChargeUp.onComplete = [this] { OnCharged(); };
        tweenChargeUp.Start();
    }
}

void WeaponPlasmaGun::SetCharge(float share) {
    charge = share;
    const Color tint = lightningColorGradient.Evaluate(share);
    for (ParticleSystem* system : lightning->Owner().GetAllInChildren<ParticleSystem>()) {
        system->SetStartColor(tint);
    }
    ChargeFill::inst->SetPercent(share);
}

void WeaponPlasmaGun::OnCharged() {
    chargeSource->Stop();
    chargedSource->Play();
}

void WeaponPlasmaGun::StopCharging() {
    // The exchange makes repeated calls harmless, as when Disable follows a shot. The charge value
    // is not reset here, because Fire reads it afterwards.
    if (!std::exchange(preparingFire, false)) {
        return;
    }
    tweenChargeUp.Break();
    wings->Stop();
    lightning->Stop();
    chargeSource->Stop();
    chargedSource->Stop();
    ChargeFill::inst->HideDown();
}

void WeaponPlasmaGun::Fire() {
    tweenReload.Start();
    StopCharging();
    wings->ThrowOpen();

    const ObservableParent& aim = *ObservableParent::inst;
    const Vec3 target = aim.GetRaycastPos().value_or(aim.Owner().ToWorld(TARGET_WITHOUT_ENEMY));
    // When both damages are equal, charging gains nothing, so the ball's size, the shake and the
    // recoil stay at their uncharged level.
    const float strength = damageMax == damageMin ? 0 : charge;
    // Damage is fixed at the shot, since a new attack resets charge and could do so while the ball
    // is flying.
    ball->Launch(target, strength, [this, damage = Lerp(damageMin, damageMax, charge)] {
        MaximizeHand();
        return TryHit(damage);
    });
    Kick(strength);
}

void WeaponPlasmaGun::Kick(float strength) const {
    MainCamera::inst->EnableShaking(1 + strength);
    // A strength of 0.5 gives a shake of 1.5 and a recoil of 1.05.
    PlayerController::inst->Recoil(Lerp(RECOIL_UNCHARGED, RECOIL_CHARGED, strength));
    SliderParent::inst->SlideTo(-1, SLIDE_BACK_TIME, true, SLIDE_RETURN_TIME);
    VibrationUnit::Vibrate(SHOT_VIBRATION);
    SoundPlayer::inst()->PlaySoundFX(fireClip, FIRE_VOLUME, FIRE_CHANNEL, FIRE_PITCH);
}

void WeaponPlasmaGun::QuickLoad() {
    StopCharging();
    ReportReadiness(1);
    MaximizeHand();
}

} // namespace game
