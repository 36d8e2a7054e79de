/*
 * Carries a boss through a fight, from wiring its parts to the knockout, and works out what a hit
 * costs it. A hit enters through DealDamage, goes to the body parts, is scaled by the weak point's
 * share and the boss's state, and comes off its health. The answer is then a knockout, a flinch or
 * only a sound. The flags set here, such as stunned and teasing, are the ones the action loop
 * checks before the boss may act, and clip events lift them again. Init runs once before any
 * fight, and Prepare resets the state for each one.
 */
#include "game/roster/boss/EnemyBoss.h"

#include "game/battle/hud/HealthBar.h"
#include "game/core/sound/SoundPlayer.h"
#include "game/core/sound/VibrationUnit.h"
#include "game/roster/boss/BossAnimationController.h"
#include "game/roster/boss/EnemySoundManager.h"
#include "game/roster/boss/MechaBossWeapon.h"
#include "game/roster/boss/MechaBoss_WeakPoint.h"

namespace game {
namespace {

// A floor for the weak point's share: a share of 0.05 is raised to 0.15, so a hit of 0.4 still
// costs 0.06.
constexpr float LEAST_PART_SHARE = 0.15f;
constexpr float STUNNED_EXTRA_MULTIPLIER = 2; // On top of every enemy's.
constexpr float SHAKE_PER_DAMAGE = 3;
constexpr float FLINCH_INTERVAL = 0.3f;
constexpr Vec3 PUSH_BACK{0, 0, -0.75f};
constexpr Vec3 PUSH_TURN{0, 5, 0};

} // namespace

void EnemyBoss::Bind(Fields& fields) {
    Enemy::Bind(fields);
    fields.Required("animationController", animationController);
    fields.Required("enemySound", enemySound);
    fields.Required("gun", gun);
    fields.Required("weakPoint", weakPoint);
    fields.Required("curveOnBlocked", tweenMove.easing);

    fields.Required("availableAttacks", availableAttacks);
    fields.Optional("blocking_available", blocking_available);
    fields.Optional("attackInterruption_available", attackInterruption_available);
    fields.Optional("blockedDamageMultiplier", blockedDamageMultiplier);
    fields.Optional("attackChargeTime", attackChargeTime);
    fields.Optional("damagePercentToBreakChargeAttack", damagePercentToBreakChargeAttack);

    fields.Optional("comboAttackDamageTotal", comboAttackDamageTotal);
    fields.Required("continuingAttackDamageTotal", continuingAttackDamageTotal);
    fields.Required("damageAttemptsContinuingAttack", damageAttemptsContinuingAttack);
    fields.Required("chargedAttackDamageMax", chargedAttackDamageMax);
    fields.Optional("counterAttackDamage", counterAttackDamage);
    fields.Optional("fireBreathDamageTotal", fireBreathDamageTotal);

    fields.Check(!availableAttacks.empty(), "a boss needs attacks");
    // The damage of a continuing attack is divided by this count, so zero must be refused here.
    fields.Check(damageAttemptsContinuingAttack > 0, "damageAttemptsContinuingAttack must be above 0");
    fields.Check(auraBoneTransform != nullptr, "a boss needs an aura anchor");
    // Exactly once: the loops over bodyParts are what initialise, prepare and hit the weak point.
    // Left out it would get none of that, and listed twice it would take the same hit twice.
    fields.Check(std::ranges::count(bodyParts, weakPoint.Get(), &Ref<EnemyModule>::Get) == 1,
                 "the weak point must be a body part");
}

void EnemyBoss::Init() {
    Enemy::Init();
    for (const Ref<EnemyModule>& part : bodyParts) {
        part->Init();
    }
    weakPoint->BelongTo(*this);
    // The charged shot hurts when the gun reports the bullet's arrival, not when the clip fires
    // it.
    gun->onBulletArrived = [this] { InflictDamageToThePlayer(EnemyBossAttackType::CHARGED_UNAVOIDABLE); };
    Disable();
}

float EnemyBoss::GetPlayerOneStrikeMultiplierMaxForHardType(MissionHardType missionHardType) const {
    return DrawFor(missionHardType, {{{3.1f, 3.5f}, {4.2f, 4.7f}, {5.5f, 6}}});
}

float EnemyBoss::GetHalfDamageMaxForHardType(MissionHardType missionHardType) const {
    return DrawFor(missionHardType, {{{0.31f, 0.35f}, {0.42f, 0.47f}, {0.52f, 0.57f}}});
}

void EnemyBoss::Prepare(const FightSetup& setup) {
    Enemy::Prepare(setup);
    bossEnemy = true;
    // The loop stays off until OnActivate switches it on.
    SetAllowBehaviour(false);
    // A flag left over from an earlier fight would keep allowAction false and the boss idle.
    attackStarted = restrictActionsOnAttackCondition = dodging = stunned = blocking = false;
    // Keeps the boss from acting until the StopTease event or the first accepted hit.
    teasing = true;
    EndTakeDamage();
    recentAttacks.Clear();
    for (const Ref<EnemyModule>& part : bodyParts) {
        // Comes after Enemy::Prepare, because the parts are given this fight's health total.
        part->Prepare(getHealthTotal(), setup.isWeaken, setup.isCoreBoosted);
    }
}

void EnemyBoss::Arrive() {
    Enemy::Arrive();
    animationController->Arrive();
}

void EnemyBoss::OnActivate() {
    Log::Info("_HEALTH BAR SHOWUP");
    ShowHealthBar();
    SetAllowBehaviour(true);
}

void EnemyBoss::Tease() {
    animationController->Tease();
    teasing = true;
}

void EnemyBoss::Disable() {
    Owner().SetActive(false);
    SetAllowBehaviour(false);
    for (const Ref<EnemyModule>& part : bodyParts) {
        part->Disable();
    }
}

void EnemyBoss::Stun() {
    animationController->Stunned();
    // Lifted by the EndStun event of the clip. Until then the boss cannot act, and hits cost it
    // double.
    stunned = true;
}

void EnemyBoss::DealDamage(float damage, bool projectile, float crit) {
    if (!AcceptsHits()) {
        return;
    }
    // With a corrected damage of 0.5 and a share of 0.4 a hit costs 0.2. A block at the default
    // multiplier halves that to 0.1, while a stun without a block doubles it to 0.4.
    Hit hit = CorrectDamage(damage, projectile, crit);
    teasing = false;
    // Read before the parts are hit, so what this blow does to the weak point cannot change the
    // share of the same blow.
    const float share = std::max(weakPoint->DamageShare(), LEAST_PART_SHARE);
    const HitMode mode = HitParts(hit.damage);
    // A hit that finds no part costs no health and is answered like a block. It has still ended
    // the tease, and it ends a reel too.
    if (mode == HitMode::MISSED || hit.damage <= 0) {
        AnswerBlocked();
        EndTakeDamage();
        return;
    }

    hit.damage *= share;
    if (blocking) {
        AnswerBlocked();
        tweenMove.Start();
        hit.damage *= blockedDamageMultiplier;
    }
    if (stunned) {
        hit.damage *= STUNNED_EXTRA_MULTIPLIER;
    }
    // Stops at zero, so the bar is never given a negative share and the knockout test below holds
    // for an overkill.
    health = std::max(health - hit.damage, 0.0f);
    HealthBar::inst->SetVal(getHealthPercent(), true, hit.damage * HealthBar::POINTS, hit.kind);

    if (health <= 0) {
        KnockOut();
        PlayHitEffect(KNOCK_OUT_EFFECT_DAMAGE, mode);
        SoundPlayer::inst()->PlayEnemyRobotDmg(1.1f, 0.8f);
        VibrationUnit::Vibrate(50);
    } else {
        AnswerSurvived();
        if (!blocking) {
            AnswerPunched(hit.damage, mode);
        }
    }
    PlayHitEffect(hit.damage, mode);
}

HitMode EnemyBoss::HitParts(float damage) {
    // Relies on MISSED being the lowest mode. The loop has no early exit, as a part after the
    // strongest one must take the hit too.
    HitMode strongest = HitMode::MISSED;
    for (const Ref<EnemyModule>& part : bodyParts) {
        strongest = std::max(strongest, part->HitHighlighted(damage));
    }
    return strongest;
}

void EnemyBoss::AnswerBlocked() {
    SoundPlayer::inst()->PlayEnemyBlocked();
    VibrationUnit::Vibrate(35);
}

// It only reels when it has nothing else to do, or when the hit has put an end to that. A stun is never cut
// short, as only the end of its clip ends it.
void EnemyBoss::AnswerSurvived() {
    // Must come first: it may clear attackStarted, and its result lets the boss reel even from a
    // block.
    const bool cutShort = CheckAttackCancel();
    if (stunned || (!cutShort && (attackStarted || blocking))) {
        EndTakeDamage();
        return;
    }
    tweenTakingDamage.Start();
    // The reel restarts with each such hit, but the flinch clip is held to one in 0.3 seconds, so
    // quick blows prolong the reel without restarting the clip.
    if (Tween::AllowLimitedAction(lastTimeAnimatedPunched, FLINCH_INTERVAL)) {
        animationController->OnTakeDamage();
    }
}

void EnemyBoss::AnswerPunched(float damage, HitMode mode) {
    TryBlinkWhite();
    Shake(SHAKE_PER_DAMAGE * damage);
    SoundPlayer::inst()->PlayEnemyRobotDmg(1, 0.85f);
    VibrationUnit::VibrateOnEnemyHit(static_cast<int>(mode));
}

void EnemyBoss::PushBack(float v) {
    // Scales both offsets by the eased progress: at 0.5 the push is 0.375 along -z and the turn is
    // 2.5.
    TransformValues(PUSH_BACK * v, PUSH_TURN * v).ApplyTo(Owner());
}

void EnemyBoss::KnockOut() {
    animationController->Knockout();
    SetAllowBehaviour(false);
    // Clears attackStarted and stops a running charge, so a late shot event from the clip finds no
    // attack and fires nothing.
    BreakAttack();
    weakPoint->CheckBreak();
    Enemy::KnockOut();
}

} // namespace game
