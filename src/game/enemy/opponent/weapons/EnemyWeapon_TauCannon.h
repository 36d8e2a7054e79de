#pragma once

#include "engine/audio/AudioClip.h"
#include "game/enemy/opponent/weapons/EnemyArmGun.h"

namespace engine {
class AudioSource;
class ParticleSystem;
} // namespace engine

namespace game {

// The charge cannon: its vanes spin up while it is aimed, it hums once charged, and the shot throws the
// vanes open. The charge only decides the size of the shot, which grows with what it would add to the
// damage, and that is nothing.
class EnemyWeapon_TauCannon : public EnemyArmGun {
public:
    void Bind(Fields& fields) override;
    void Init(Enemy& owner) override;
    void SetDamageReload(float damageMultiplier, float reloadTimePercent) override;
    void Enable(bool handRight) override;
    void Disable() override;
    void PrepareToFire() override;
    void Fire() override;
    void OnAttackCancelled() override;
    void OnGameover() override;

private:
    void Update() override;
    Routine ChargeCoroutine();
    void SpinWings(float from, float to, float progress);
    void Land();
    void RestoreProjectile();

    Ref<Node> wingsTransform;
    float chargeUpTime = 2;
    float wingsRotSpeedMax = 1080;
    Ref<Node> projectileTransform;
    Ref<ParticleSystem> projectileFX;
    Ref<ParticleSystem> projectileHit_FX;
    std::vector<Ref<Node>> projectileTransforms;
    Ref<Node> projectileHitTransform; // Holds the burst of a hit.
    Vec3 projectileScaleMin{3, 3, 1.25f};
    Vec3 projectileScaleDiff{3, 3, 1.25f};
    Vec3 hitScaleMin{5};
    Vec3 hitScaleDiff{5};
    AudioClip fireClip;
    Ref<AudioSource> chargeSource;
    Ref<AudioSource> chargedSource;

    Ref<Node> projectileSeat;
    TransformValues projectileStd;
    bool preparingFire = false;
    bool wingsRotate = false;
    float wingsRotSpeedFrom = 0;
    float wingsRotSpeedCurr = 0;
    float damageMin = 0;
    float damageMax = 0;
    float damageDiff = 0;
    float damageCurrCalculated = 0;
    Vec3 projectilePosFrom{0};
    Vec3 projectilePosDiff{0};

    TweenValue tweenChargeUp{1, [this](float v) { damageCurrCalculated = damageMin + damageDiff * v; }};
    TweenValue tweenWingsRotate{1, [this](float v) { SpinWings(0, wingsRotSpeedMax, v); }};
    TweenValue tweenWingsOpen{1};
    TweenValue tweenProjectileFly{
        0.25f,
        [this](float v) { projectileTransform->SetPosition(projectilePosFrom + projectilePosDiff * v); }};
};

} // namespace game
