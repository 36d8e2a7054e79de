#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/math/Gradient.h"
#include "game/player/weapons/guns/ArmCannon.h"

namespace engine {
class AudioSource;
class ParticleSystem;
} // namespace engine

namespace game {

class PlasmaBall;
class PlasmaWings;

// A cannon that charges for as long as the button is held, from its least damage to its greatest.
class WeaponPlasmaGun : public ArmCannon {
public:
    void Bind(Fields& fields) override;
    void OnGoActive() override;
    void OnAttackPrepare() override;
    float GetOneStrikeDamage() const override;
    void Disable() override;
    void PreparedFire() override;
    void Fire() override;
    void QuickLoad() override;

private:
    void SetCharge(float share);
    void OnCharged();
    void StopCharging();
    void Kick(float strength) const;

    Ref<PlasmaWings> wings;
    Ref<PlasmaBall> ball;
    Ref<ParticleSystem> lightning;
    Gradient lightningColorGradient;
    AudioClip fireClip;
    Ref<AudioSource> chargeSource;
    Ref<AudioSource> chargedSource;

    float damageMin = 0;
    float damageMax = 0;
    float charge = 0;
    bool preparingFire = false; // From the press until the shot, or its cancelling.
    TweenValue tweenChargeUp{1, [this](float share) { SetCharge(share); }};
};

} // namespace game
