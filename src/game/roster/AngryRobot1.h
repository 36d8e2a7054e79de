#pragma once

#include "game/roster/common/RosterEnemy.h"

namespace game {

// The boxing robot, with a cannon on its right arm. It jabs with the left and hammers with both, so each
// lost arm takes attacks away. On level 1 it is the tutorial's sparring partner, and goes easy.
class AngryRobot1 : public RosterEnemy {
public:
    void Bind(Fields& fields) override;
    void Prepare(const FightSetup& setup) override;
    float getHealthTotal() const override;

private:
    bool allowWeapon() const override { return Variant().useWeapon && Has(rightHand); }
    DamageType Remap(DamageType chosen) const override;
    const StrikeRow& RowFor(DamageType damageType) const override;
    float BreakWindow(const StrikeRow& row) const override;
    float PauseAfter(const StrikeRow& row) const override;
    bool CanBlock() const override { return HandsLeft() > 0 && !firstLevel; }
    float GetBlockedDamageMultiplier(bool projectile) const override {
        return BlockShare(HandsLeft(), projectile);
    }
    void Flinch() override;

    bool firstLevel = false;
};

} // namespace game
