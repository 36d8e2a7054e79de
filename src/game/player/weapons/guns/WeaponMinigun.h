#pragma once

#include "engine/audio/AudioClip.h"
#include "game/player/weapons/guns/ArmCannon.h"

namespace engine {
class AudioSource;
class ParticleSystem;
} // namespace engine

namespace game {

class MinigunBullet;

// A gun that empties its magazine while the button is held. Letting go keeps the rest of the rounds, and
// only an empty magazine is reloaded.
class WeaponMinigun : public ArmCannon {
public:
    static constexpr int MAX_ROUNDS = 25;

    WeaponMinigun() : ArmCannon(WeaponType::MACHINEGUN) {}

    void Bind(Fields& fields) override;
    void Init() override;
    void OnGoActive() override;
    void OnAttackPrepare() override;
    float GetOneStrikeDamage() const override;
    void SetArmedPosPercent(float percent) override;
    void Prepare(bool handRight) override;
    void Disable() override;
    void PreparedFire() override;
    // The button was let go: the burst stops, once it has lasted long enough.
    void Fire() override;
    void QuickLoad() override;
    void OnGameOver() override;

    int RoundsLeft() const { return roundsTotal - roundsShot; }

private:
    void Update() override;

    int MagazineSize() const;
    void ShootDueRounds(float progress);
    void Shoot();
    void OnStopAllowed();
    void StopBurst();
    void OnBurstEnded();
    void ShowMagazine(bool ready) const;
    Routine DropCasings();

    Ref<AudioSource> audioSource;
    Ref<Node> barrelsTransform;
    Ref<Node> bulletSpawnPos;
    Ref<MinigunBullet> bulletPrefab;
    Ref<ParticleSystem> firesFX;
    Ref<ParticleSystem> gilzesFX; // The casings.
    std::vector<AudioClip> gilzesSounds;
    float gilzaSoundVolume = 0.4f;
    float minTimeFiring = 0.5f;

    std::vector<Ref<MinigunBullet>> bullets;
    float bulletDamage = 0;
    float fireDelay = 1;
    float barrelSpin = 0; // Degrees a second.
    int roundsTotal = 1;
    int roundsShot = 0;

    int burstRounds = 0; // What the burst may fire, and has fired.
    int burstShot = 0;
    bool allowToStopFiring = false;
    bool requestedStopFiring = false;
    TweenValue tweenBurst{1, [this](float progress) { ShootDueRounds(progress); }};
};

} // namespace game
