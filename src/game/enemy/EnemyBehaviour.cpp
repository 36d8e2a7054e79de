// What an Enemy does: its loop, its block, and the frame of a strike.

#include "game/battle/hud/HealthBar.h"
#include "game/enemy/Enemy.h"
#include "game/enemy/EnemyAuras.h"
#include "game/enemy/FightTarget.h"

namespace game {
namespace {

// How soon a restricted enemy looks again whether it may act.
constexpr float RESTRICTED_POLL_TIME = 0.1f;
// Shortens a boss's waits: 2 s become 1.2 s.
constexpr float BOSS_HASTE = 0.6f;
constexpr float DAMAGE_DEF_MIN_PERCENT = 0.2f;

// The strikes that glow while winding up. BeginStrike and EndStrike both ask this, so that an aura
// that was lit is also put out.
bool IsCharged(DamageType damageType) {
    return damageType == DamageType::HARD || damageType == DamageType::PROJECTILE;
}

} // namespace

Routine Enemy::StartBehaving() {
    co_await Seconds(startDelayBeforeBehave);
    // The level may have been lost during the delay, in which case the loop must stay off.
    if (behave) {
        tweenBehaviour.Start();
        restrictActionsOnAttackCondition = restrictActionsOnPunchedCondition = trappedOnRestricted = false;
    }
}

void Enemy::StopBehaviour() {
    behave = false;
    tweenBehaviour.Break();
}

// One turn: skip, block or attack. A block that is refused turns into an attack. SkipsTurn sets
// its own wait, so the early return leaves the timer alone.
void Enemy::Action() {
    if (SkipsTurn(!allowBehaviour || restrictActionsOnAttackCondition || restrictActionsOnPunchedCondition ||
                  stunned || blocking)) {
        return;
    }
    if (WantsToBlock() && Block()) {
        Log::Error("怪物防御了===");
        HealthBar::inst->SetProgress(false, 0);
    } else {
        Attack();
    }
    WaitForNextTurn();
}

// The first turn after a restriction is skipped as well. With a shortest delay of 2 s, the enemy
// then waits 0.5 to 1.34 s before it acts.
bool Enemy::SkipsTurn(bool isRestricted) {
    const bool wasRestricted = std::exchange(trappedOnRestricted, isRestricted);
    if (isRestricted) {
        tweenBehaviour.SetTime(RESTRICTED_POLL_TIME);
    } else if (wasRestricted) {
        // Set free, it takes a breath before it acts.
        tweenBehaviour.SetTime(
            Random::Range(0.25f * own.delayBetweenActionsMin, 0.67f * own.delayBetweenActionsMin));
    }
    return isRestricted || wasRestricted;
}

void Enemy::WaitForNextTurn() {
    const float delay = Random::Range(Variant().delayBetweenActionsMin, Variant().delayBetweenActionsMax);
    tweenBehaviour.SetTime(GetCorrectDelayBetweenActions(delay));
}

bool Enemy::SeesBlowComing(float firstNotice) const {
    const float sureAfter = Variant().playerPrepareAttackTimeToBlock;
    const float windUp = FightTarget::inst->attackPreparingTime();
    // With `sureAfter` at 1 s and `firstNotice` at 0.5, a wind-up of 0.75 s is noticed half the
    // time, and one of 1 s or more nearly always. A roll of exactly 0 is refused, so that no
    // danger never passes.
    const float danger = InverseLerp(sureAfter * firstNotice, sureAfter, windUp);
    const float roll = Random::Value();
    return roll > 0 && roll <= danger;
}

bool Enemy::WantsToBlock() const {
    // Even a blow that it sees coming is let through when the second draw gives 0.
    return SeesBlowComing(0.5f) && Random::Range(0, Variant().blockActionUnderDangerFrequency) != 0;
}

// A negative `time` stands for the variant's long block. The timer starts only if the block did,
// and `blocking` holds the loop until it ends.
bool Enemy::Block(float time) {
    if (!StartBlocking()) {
        return false;
    }
    StartRoutine(EndBlockingAfter(time < 0 ? Variant().blockTimeLong : time));
    return true;
}

Routine Enemy::EndBlockingAfter(float seconds) {
    co_await Seconds(seconds);
    EndBlocking();
}

bool Enemy::StartBlocking() {
    blocking = true;
    return true;
}

void Enemy::Attack() {
    attackStarted = true;
    // Holds the loop until EndStrike's pause is over or BreakStrike lifts it.
    restrictActionsOnAttackCondition = true;
}

DamageType Enemy::CorrectDamageType(DamageType damageType, bool allowWeapon) {
    std::vector choices{DamageType::SIMPLE, DamageType::HARD};
    if (allowWeapon) {
        choices.push_back(DamageType::PROJECTILE);
    }
    // This also records the choice, so call it once per attack. After three SIMPLE and one HARD
    // among the last six, a wanted SIMPLE becomes HARD, or PROJECTILE if the weapon is allowed and
    // has not been used of late.
    return damageTypeList.Vary(damageType, choices);
}

float Enemy::GetCorrectDelayBetweenActions(float delay) const {
    return bossEnemy ? delay * BOSS_HASTE : delay;
}

void Enemy::BeginStrike(DamageType damageType, float attackTime, float breakWindow, bool showsAura) {
    attackStarted = true;
    attackBreakableUntil = Time::Real() + breakWindow;
    damageTypeToStrike = damageType;
    if (showsAura && IsCharged(damageType)) {
        EnemyAuras::inst->PlayChargeAura(*auraBoneTransform, auraTransformValues,
                                         damageType == DamageType::HARD);
    }
    // The time is set before the start, so that this wind-up does not run for the length of the
    // last one.
    tweenStrikeItself.SetTime(attackTime);
    tweenStrikeItself.Start();
    HealthBar::inst->SetProgress(true, attackTime);
}

// The enemy no longer counts as attacking at once, but its loop stays held for the pause.
// `damageTypeToStrike` must still be the type given to BeginStrike, or the aura would not be
// matched.
void Enemy::EndStrike(float pause) {
    attackStarted = false;
    if (IsCharged(damageTypeToStrike)) {
        EnemyAuras::inst->StopChargeAura();
    }
    StartRoutine(UnrestrictActionsOnAttackCoroutine(GetCorrectDelayBetweenActions(pause)));
}

Routine Enemy::UnrestrictActionsOnAttackCoroutine(float delay) {
    co_await Seconds(delay);
    restrictActionsOnAttackCondition = false;
}

void Enemy::InflictDamageToThePlayer(float damage, DamageType damageType, float damagePercentMin) {
    const float dealt = currLevelDamageMultiplier * damage;
    // The minimum is a share of the scaled damage: 10 at a multiplier of 2 deals 20, of which at
    // least 4 by default.
    const float least = (damagePercentMin == 0 ? DAMAGE_DEF_MIN_PERCENT : damagePercentMin) * dealt;
    FightTarget::inst->DealDamage(dealt, least, damageType);
}

bool Enemy::IsStrikeBreakable() const {
    return attackStarted && Time::Real() <= attackBreakableUntil;
}

// `anyway` breaks the strike even outside its window.
void Enemy::CheckPunchCancel(bool anyway) {
    if (anyway || IsStrikeBreakable()) {
        Log::Error("怪物攻击打断了，考虑重置下========>>>>>");
        HealthBar::inst->SetProgress(false, 0);
        BreakStrike();
    }
}

// Unlike EndStrike it adds no pause; the loop is free at its next look and takes only the breath
// in SkipsTurn. Breaking the tween keeps StrikeItself from following.
void Enemy::BreakStrike() {
    attackStarted = false;
    restrictActionsOnAttackCondition = false;
    tweenStrikeItself.Break();
    EnemyAuras::inst->StopChargeAura();
}

} // namespace game
