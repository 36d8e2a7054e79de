#pragma once

#include "game/enemy/herd/SmallEnemyShooter.h"

namespace game {

// A rolling shell with a pistol inside. It rolls in from behind its seat, opens up, and fires quickly.
class SmallEnemyBall : public SmallEnemyShooter {
public:
    SmallEnemyBall() { shootTime = 1.1666666f; }

    void Bind(Fields& fields) override;
    void Init(EnemyModule* parentModule = nullptr) override;

private:
    enum Parameter { BLAST_ATTACK = IDLE + 1, FLY, CLOSED, COUNT };

    void ShowUp() override;
    int AttackParameter() const override { return BLAST_ATTACK; }
    int FlyParameter() const override { return FLY; }
    void PlayShotSound() override;

    Curve curveAppearY;
    Vec3 seat;
};

} // namespace game
