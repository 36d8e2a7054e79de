#pragma once

#include "game/enemy/Enemy.h"
#include "game/roster/boss/EnemyBossAttackType.h"

namespace game {

class BossAnimationController;
class EnemySoundManager;
class MechaBossWeapon;
class MechaBoss_WeakPoint;

// The war machine that ends a pack of missions. It has no timed strikes: it starts a clip, and the clip's
// events deal the damage and end the attack. Only hits on its parts hurt it, and only those on its weak
// point hurt much.
class EnemyBoss : public Enemy {
public:
    void Bind(Fields& fields) override;

    // The course of a fight, and what is done to it: EnemyBoss.cpp.

    void Init() override;
    void Prepare(const FightSetup& setup) override;
    void Arrive() override;
    void OnActivate() override;
    void Tease() override;
    void Disable() override;

    void DealDamage(float damage, bool projectile, float crit) override;
    void Stun() override;

    void StopTease() { teasing = false; }
    void EndStun() { stunned = false; }
    void EndTakeDamage() { tweenTakingDamage.Break(); }

    // What it does: EnemyBossAttacks.cpp.

    void SetAllowBehaviour(bool allowed) override;
    // Whether the player is winding up a blow or a shot, or dealing it.
    static bool IsPlayerAttacking();
    void Strike(DamageType /*damageType*/) override {}
    void StartAttack(EnemyBossAttackType attackType);
    void Dodge();

    void ShotFromWeapon();
    void InflictDamageToThePlayer(EnemyBossAttackType attackType);
    void EndAttack();
    void EndDodge() { dodging = false; }

private:
    float GetPlayerOneStrikeMultiplierMaxForHardType(MissionHardType missionHardType) const override;
    float GetHalfDamageMaxForHardType(MissionHardType missionHardType) const override;
    void KnockOut() override;
    void Action() override;
    void Attack() override;

    HitMode HitParts(float damage);
    void AnswerBlocked();
    void AnswerSurvived();
    void AnswerPunched(float damage, HitMode mode);
    void PushBack(float v);

    bool allowAction() const;
    void RaiseGuard();
    void PlayChargeAura(bool punch);
    bool CheckAttackCancel();
    void AbortAttack();
    void BreakAttack();
    Routine Charge();
    Routine StopChargeAuraLater();

    Ref<BossAnimationController> animationController;
    Ref<EnemySoundManager> enemySound;
    Ref<MechaBossWeapon> gun;
    Ref<MechaBoss_WeakPoint> weakPoint;

    std::vector<EnemyBossAttackType> availableAttacks;
    bool blocking_available = false;
    bool attackInterruption_available = false;
    float blockedDamageMultiplier = 0.5f;
    float attackChargeTime = 3;
    float damagePercentToBreakChargeAttack = 0.2f;

    float comboAttackDamageTotal = 0;
    float continuingAttackDamageTotal = 0;
    int damageAttemptsContinuingAttack = 0;
    float chargedAttackDamageMax = 0;
    float counterAttackDamage = 0;
    float fireBreathDamageTotal = 0.3f;

    bool teasing = false;
    bool dodging = false;
    RoutineHandle charge; // Runs for as long as the charge can be broken.
    float healthAtStartCharge = 0;
    float lastTimeAnimatedPunched = 0;
    AttackHistory<EnemyBossAttackType> recentAttacks;
    TweenValue tweenTakingDamage{2.5f}; // Runs for as long as it reels from a hit.
    TweenValue tweenMove{0.681f, [this](float v) { PushBack(v); }};
};

} // namespace game
