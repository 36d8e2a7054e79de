#pragma once

#include "game/enemy/herd/SmallEnemyShooter.h"

namespace game {

// A little flying gun. It drops in from above, and charges for a long while before it fires, so a quick
// hit nearly always breaks its shot.
class SmallEnemyBot : public SmallEnemyShooter {
public:
    SmallEnemyBot() { shootTime = 5; }

    void Bind(Fields& fields) override;
    void Init(EnemyModule* parentModule = nullptr) override;

private:
    enum Parameter { CHARGE_ATTACK = IDLE + 1, COUNT };

    void ShowUp() override;
    int AttackParameter() const override { return CHARGE_ATTACK; }
    void OnAimStarted() override;
    void OnAimAlmostDone() override;
    void OnAimBroken() override;
    void PlayShotSound() override;

    Ref<ParticleSystem> chargeFX;
    Ref<ParticleSystem> fireIndicationFX;
    Vec3 appearFrom, appearDiff;
};

} // namespace game
