#pragma once

#include "game/roster/common/TwoHandedEnemy.h"

namespace game {

// The burning golem. It spits, spins, and throws one fireball from each hand that it still has.
class AngryGolemFire : public TwoHandedEnemy {
public:
    void Bind(Fields& fields) override;
    void Init() override;

private:
    void Land(const StrikeRow& row) override;

    Ref<EnemyProjectile> projectileLeft;
    Ref<EnemyProjectile> projectileRight;
};

} // namespace game
