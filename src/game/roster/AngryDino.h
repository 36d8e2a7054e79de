#pragma once

#include "game/roster/common/RosterEnemy.h"

namespace game {

// The dinosaur, which bites, swings its tail, and blocks behind the shell on its nose. On level 2 it is
// the opponent of the block lesson, and weak.
class AngryDino : public RosterEnemy {
public:
    void Bind(Fields& fields) override;
    void Prepare(const FightSetup& setup) override;
    float getHealthTotal() const override;

private:
    bool allowWeapon() const override { return Variant().useWeapon && Has(weaponPart); }
    bool Wears(const EnemyModule& part) const override { return &part != weaponPart || allowWeapon(); }
    DamageType Remap(DamageType chosen) const override;
    float GetBlockedDamageMultiplier(bool projectile) const override;

    Ref<EnemyModule> noseShell;
    Ref<EnemyModule> weaponPart;

    bool secondLevel = false;
};

} // namespace game
