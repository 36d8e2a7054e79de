#pragma once

#include "game/roster/common/RosterEnemy.h"

namespace game {

// The scorpion, which pinches with either claw, stabs with its sting and spits venom. Claws and sting grow
// back. Until they do it has fewer attacks, and every blow it lands is weaker for each one missing.
class AngryScorpion : public RosterEnemy {
public:
    void Bind(Fields& fields) override;
    // Without claws it spits all the same.
    bool allowWeapon() const override { return Variant().useWeapon && HandsLeft() > 0; }

private:
    DamageType Remap(DamageType chosen) const override;
    float getDamageMultiplier() const override;

    Ref<EnemyModule> sting;
};

} // namespace game
