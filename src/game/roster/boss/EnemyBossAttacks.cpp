// What the boss does: its loop, its attacks and their ends.

#include "game/battle/hud/HealthBar.h"
#include "game/enemy/EnemyAuras.h"
#include "game/player/PlayerController.h"
#include "game/roster/boss/BossAnimationController.h"
#include "game/roster/boss/EnemyBoss.h"
#include "game/roster/boss/EnemySoundManager.h"
#include "game/roster/boss/MechaBossWeapon.h"

namespace game {
namespace {

using enum EnemyBossAttackType;

constexpr float FIRST_NOTICE_OF_WIND_UP = 0.25f; // Of the time after which it is sure to block.
constexpr float LONGEST_BLOCK = 3;
constexpr float PAUSE_AFTER_ATTACK = 1;
constexpr float CONTINUING_AURA_TIME = 5;
constexpr float TAIL_DAMAGE = 0.4f;
// The fire's total is spread over this many damage events of the clip: the default 0.3 gives about
// 0.0136 for each. It must match the clip, or a full breath deals more or less than its total.
constexpr int FIRE_BREATH_EVENTS = 22;

void LogWait(float seconds) {
    Log::Error("Boss-发起攻击=>{}", seconds);
}

// The least damage is passed as an amount and not as a share: 0.4 with a leastShare of 0.2 gives a
// least of 0.08.
void Hurt(float damage, float leastShare, DamageType damageType) {
    PlayerController::inst->DealDamage(damage, leastShare * damage, damageType);
}

} // namespace

void EnemyBoss::SetAllowBehaviour(bool allowed) {
    allowBehaviour = allowed;
    if (!allowed) {
        // Breaking the timer means that the next permission starts again with the full start
        // delay.
        tweenBehaviour.Break();
    } else if (!tweenBehaviour.IsActive()) {
        tweenBehaviour.Start(startDelayBeforeBehave);
        trappedOnRestricted = false;
        LogWait(startDelayBeforeBehave);
    }
}

bool EnemyBoss::IsPlayerAttacking() {
    return PlayerController::inst->attackIsPreparing() || PlayerController::inst->attackIsPerforming();
}

bool EnemyBoss::allowAction() const {
    // Any one of these holds the boss back, so whatever sets one must be sure that something lifts
    // it: a clip event, a routine or the end of a tween.
    return allowBehaviour && !attackStarted && !tweenTakingDamage.IsActive() && !blocking && !dodging &&
           !stunned && !teasing && !restrictActionsOnAttackCondition;
}

void EnemyBoss::Action() {
    // A skipped turn leaves before the code that starts the next wait. The wait is logged only if
    // the boss was free to act and was held back by something else.
    if (SkipsTurn(!allowAction())) {
        if (allowAction()) {
            LogWait(tweenBehaviour.GetTime());
        }
        return;
    }
    if (SeesBlowComing(FIRST_NOTICE_OF_WIND_UP) && blocking_available) {
        RaiseGuard();
    } else {
        Attack();
    }
    WaitForNextTurn();
    LogWait(tweenBehaviour.GetTime());
    // Shows the player the wait just set, so it has to follow WaitForNextTurn.
    HealthBar::inst->SetProgress(true, tweenBehaviour.GetTime());
}

void EnemyBoss::RaiseGuard() {
    animationController->Blocking();
    Block(LONGEST_BLOCK);
}

void EnemyBoss::Dodge() {
    // Holds back the loop until the clip's EndDodge event.
    dodging = true;
    animationController->Dodging();
}

void EnemyBoss::Attack() {
    // Bind refuses an empty list, so there is always an attack to draw.
    const EnemyBossAttackType drawn =
        availableAttacks[Random::Range(0, static_cast<int>(availableAttacks.size()))];
    StartAttack(recentAttacks.Vary(drawn, {CONTINUING, CHARGED_UNAVOIDABLE, TAIL_BLOW, FIRE_BREATH}));
}

void EnemyBoss::StartAttack(EnemyBossAttackType attackType) {
    // Stays set until EndAttack or BreakAttack clears it. The loop starts nothing new in between.
    attackStarted = true;
    switch (attackType) {
    case COMBO:
        animationController->ComboAttack();
        break;
    case COUNTER:
        animationController->CounterAttack();
        break;
    case CONTINUING:
        animationController->ContinuingAttack();
        enemySound->StartPlayContinuingSound();
        PlayChargeAura(false);
        StartRoutine(StopChargeAuraLater());
        break;
    case CHARGED_UNAVOIDABLE:
        // Stops an earlier charge first, so that two cannot run at once and launch two shots.
        charge.Stop();
        PlayChargeAura(false);
        charge = StartRoutine(Charge());
        break;
    case TAIL_BLOW:
        animationController->TailStrike();
        PlayChargeAura(true);
        break;
    case FIRE_BREATH:
        animationController->FireBreath();
        enemySound->PlayFireBreathe();
        PlayChargeAura(false);
        break;
    }
}

void EnemyBoss::PlayChargeAura(bool punch) {
    EnemyAuras::inst->PlayChargeAura(*auraBoneTransform, auraTransformValues, punch);
}

Routine EnemyBoss::StopChargeAuraLater() {
    co_await Seconds(CONTINUING_AURA_TIME);
    EnemyAuras::inst->StopChargeAura();
}

Routine EnemyBoss::Charge() {
    // The mark against which CheckAttackCancel measures the loss. It is taken before the wait, so
    // damage from the whole charge counts.
    healthAtStartCharge = getHealthPercent();
    animationController->StartCharge();
    enemySound->StartPlayChargingSound();
    co_await Seconds(attackChargeTime);
    // The attack may have ended during the wait, and then the shot must not follow. Once this
    // routine is over, damage alone can no longer break the attack through the charge.
    if (attackStarted) {
        animationController->UnavoidableAttack();
        enemySound->UnavoidableSound();
    }
}

void EnemyBoss::ShotFromWeapon() {
    // The clip can still send its shot event after the attack was broken off. The flag is false by
    // then and the gun stays quiet.
    if (attackStarted) {
        gun->Shot();
    }
}

void EnemyBoss::InflictDamageToThePlayer(EnemyBossAttackType attackType) {
    const float scale = currLevelDamageMultiplier;
    switch (attackType) {
    case COMBO:
        Hurt(comboAttackDamageTotal * scale, 0.3f, DamageType::ENEMY_PLAYER);
        break;
    case CONTINUING:
        // Deals one event's part of the total: 0.6 over 4 events is 0.15 a time, before the
        // level's scale.
        Hurt(continuingAttackDamageTotal / static_cast<float>(damageAttemptsContinuingAttack) * scale, 0.55f,
             DamageType::ENEMY_PLAYER);
        break;
    case CHARGED_UNAVOIDABLE:
        // Reached through the gun's arrival callback, so it falls later than the shot event.
        Hurt(chargedAttackDamageMax * scale, 0.2f, DamageType::UNAVOIDABLE_PROJECTILE);
        break;
    case COUNTER:
        Hurt(counterAttackDamage * scale, 0.3f, DamageType::ENEMY_PLAYER);
        break;
    // These two are the same at every level.
    case TAIL_BLOW:
        Hurt(TAIL_DAMAGE, 0.2f, DamageType::ENEMY_PLAYER);
        break;
    case FIRE_BREATH:
        Log::Info("_FIRE BREATHE");
        Hurt(fireBreathDamageTotal / FIRE_BREATH_EVENTS, 0.7f, DamageType::DONT_ANIMATE);
        break;
    }
}

void EnemyBoss::EndAttack() {
    attackStarted = false;
    EnemyAuras::inst->StopChargeAura();
    // Set in the same call that clears attackStarted, so the loop finds no gap in which to attack
    // at once. The routine below is given a pause of one second.
    restrictActionsOnAttackCondition = true;
    StartRoutine(UnrestrictActionsOnAttackCoroutine(PAUSE_AFTER_ATTACK));
}

// Returns whether the hit just taken has cut off what it was doing.
bool EnemyBoss::CheckAttackCancel() {
    // DealDamage has already taken the hit off the health, so this hit counts. With the default
    // 0.2, a charge begun at 0.9 holds at 0.75, a loss of 0.15, and breaks at 0.65, a loss of
    // 0.25.
    if (charge.IsRunning() && healthAtStartCharge - getHealthPercent() >= damagePercentToBreakChargeAttack) {
        BreakAttack();
        return true;
    }
    // A boss with this setting is cut off by any hit that gets this far, whether it was charging,
    // attacking or idle.
    if (attackInterruption_available) {
        AbortAttack();
    }
    return attackInterruption_available;
}

void EnemyBoss::AbortAttack() {
    // Clears the waiting triggers as well, which BreakAttack alone does not do.
    animationController->AbortAttack();
    teasing = false;
    BreakAttack();
}

void EnemyBoss::BreakAttack() {
    // Unlike EndAttack this adds no pause. After a hit it is the reel that keeps the boss from
    // acting, and after a knockout the loop is already off.
    attackStarted = false;
    charge.Stop();
    gun->BreakAttack();
    EnemyAuras::inst->StopChargeAura();
}

} // namespace game
