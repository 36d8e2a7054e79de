#pragma once

#include "game/enemy/Enemy.h"
#include "game/enemy/herd/SmallEnemyPool.h"
#include "game/enemy/herd/SmallEnemyType.h"

namespace game {

class SmallEnemiesStructure;
class SmallEnemySeat;

// A herd of 10 to 18 small enemies that counts as one enemy. They sit on a close and a far structure of
// seats, fly between them and attack by themselves, in waves: an attack window opens and closes every few
// seconds. Its health is the sum of theirs, and it is beaten when the last one bursts.
class SmallEnemiesHerd : public Enemy {
public:
    static inline Ref<SmallEnemiesHerd> inst;

    void Bind(Fields& fields) override;

    // The course of a fight: SmallEnemiesHerd.cpp.

    void Init() override;
    void Prepare(const FightSetup& setup) override;
    void Arrive() override;
    void OnActivate() override;
    void Tease() override;
    void OnPlayerDefeated() override;
    void Disable() override;
    void SetAllowBehaviour(bool allowed) override;
    void Strike(DamageType /*damageType*/) override {}

    // What is done to it: SmallEnemiesHerdDamage.cpp.

    void DealDamage(float damage, bool projectile, float crit) override;
    bool hasBodyParts() const override { return true; }
    bool hasHighlightedModules() const override;
    void UnHighlight(EnemyModule* aimedModule) override;

    // For the small enemies.

    // From the preferred structure while it has room, else from the other.
    SmallEnemySeat* GetFreeSeat(bool priorCloseRange);
    bool AllowAttackWindow(SmallEnemyType enemyType) const;
    // A copy of the template under the herd, set up.
    SmallEnemyAbstract& GetSmallEnemyInstance(const SmallEnemyAbstract& prefab);
    const Easing& easingArc() const { return arc; }
    const Curve& curveArcSmooth() const { return arcSmooth; }
    const Gradient& particlesGradient() const { return hitColors; }

    const std::vector<Ref<SmallEnemyAbstract>>& EnemiesCurr() const { return enemiesCurr; }

private:
    float GetPlayerOneStrikeMultiplierMaxForHardType(MissionHardType missionHardType) const override;
    float GetHalfDamageMaxForHardType(MissionHardType missionHardType) const override;
    float TypicalHitShare() const override { return 0.4f; }
    void KnockOut() override;

    void HideStructures();
    void ChooseStructures();
    int DrawCount(MissionHardType missionHardType) const;
    void Enlist(int count, bool isCoreBoosted, bool isWeaken);

    std::vector<Ref<SmallEnemyAbstract>> smallEnemyTemplates;
    std::vector<Ref<SmallEnemiesStructure>> structures;
    float damageOverallStd = 0.5f;
    Curve windowOpenCurve;
    Curve windowCloseCurve;
    float attackWindowInterval = 4;
    Curve curveArc;
    Curve arcSmooth;
    Gradient hitColors;

    std::vector<SmallEnemyPool> smallEnemyControllers;
    std::vector<Ref<SmallEnemyAbstract>> enemiesCurr;
    Ref<SmallEnemiesStructure> structureClose;
    Ref<SmallEnemiesStructure> structureFar;
    Easing arc;
    float allowBehaviourStartTime = 0; // Real time.
};

} // namespace game
