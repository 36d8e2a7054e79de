#pragma once

#include "game/enemy/opponent/weapons/EnemyArmGun.h"

namespace engine {
class AudioSource;
class ParticleSystem;
} // namespace engine

namespace game {

class MinigunBullet_Enemy;

// The minigun: its barrels spin up while it is aimed, and then it fires its rounds evenly over a burst
// that nothing breaks. The whole burst deals half as much again as the weapon's damage.
class EnemyWeapon_Minigun : public EnemyArmGun {
public:
    void Bind(Fields& fields) override;
    void Init(Enemy& owner) override;
    void SetDamageReload(float damageMultiplier, float reloadTimePercent) override;
    void Enable(bool handRight) override;
    void Disable() override;
    void PrepareToFire() override;
    void Fire() override {} // The burst fires itself once the barrels are up to speed.
    void OnGameover() override;

    void OnBulletHit(bool lastBullet);
    int Rounds() const { return rounds; }

private:
    void Update() override;
    void Spin(float from, float to);
    void StartBurst();
    void EndBurst();
    void ShowFiring(bool firing);

    Ref<AudioSource> audioSource;
    Ref<Node> barrelsTransform;
    Ref<Node> bulletSpawnPos;
    Ref<MinigunBullet_Enemy> bulletPrefab;
    float bulletDamageMultiplier = 1.5f;
    float continuingFiringTime = 2.25f;
    float speedUpTime = 0.8f;
    int rounds = 25;
    Ref<ParticleSystem> firesFX;
    Ref<ParticleSystem> gilzesFX;

    std::vector<Ref<MinigunBullet_Enemy>> bullets;
    float bulletDamage = 0;
    float rotSpeedMax = 0;
    float rotSpeedFrom = 0;
    float rotSpeedDiff = 0;
    float rotSpeedCurr = 0;
    bool rotating = false;
    bool speedUp = false;
    TweenValue tweenRotateSpeed{1, [this](float v) { rotSpeedCurr = rotSpeedFrom + rotSpeedDiff * v; },
                                Easing::InQuad};
    TweenValue tweenBurst{1};
};

} // namespace game
