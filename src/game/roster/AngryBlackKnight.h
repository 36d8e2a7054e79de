#pragma once

#include "game/roster/common/RosterEnemy.h"

namespace game {

// The knight, who hits softer without his axe and blocks worse without his shield. The axe turns in his
// hand with every move of his body.
class AngryBlackKnight : public RosterEnemy {
public:
    void Bind(Fields& fields) override;
    void Init() override;
    void Prepare(const FightSetup& setup) override;
    float getHealthTotal() const override;

private:
    const StrikeRow& RowFor(DamageType damageType) const override;
    float getDamageMultiplier() const override;
    float GetBlockedDamageMultiplier(bool projectile) const override;
    void StartStrike(const StrikeRow& row) override;
    void StartMove(const PoseMove& move, bool mirrored) override;

    Ref<EnemyModule> shield;
    Ref<EnemyModule> axe;
    Ref<Node> axeParentTansform;
    Vec3 weaponAxeRotSafe{-23.733f, -20.3f, -3.332f};

    bool thirdLevel = false; // Set on level 1, in spite of its name.
    StrikeRow handShot;      // It has no clip of its own, and takes as long as the strike before it.
    PoseMover axeMover;
};

} // namespace game
