// What is done to an Enemy: hits, the stun and the knock-out.

#include "game/battle/camera/MainCamera.h"
#include "game/battle/effects/EnemyHitAddVFX.h"
#include "game/battle/hud/HealthBar.h"
#include "game/battle/hud/Scope.h"
#include "game/core/GameLoop.h"
#include "game/core/sound/SoundPlayer.h"
#include "game/core/tween/Shaker.h"
#include "game/enemy/Enemy.h"
#include "game/enemy/EnemyAuras.h"
#include "game/enemy/EnemyController.h"
#include "game/enemy/modules/EnemyModule.h"
#include "game/ui/effects/PunchFX.h"
#include "game/ui/effects/StunnedEffect.h"

namespace game {
namespace {

constexpr float STUNNED_DAMAGE_MULTIPLIER = 2;
constexpr float MIN_HEALTH_MARGIN = 0.01f;
constexpr float BLINK_INTERVAL = 0.3f;

// Shared by all enemies, so a blink of one also holds back the next one's.
PerRun<float> lastTimeColorBlinked;

} // namespace

bool Enemy::AcceptsHits() const {
    return !knockedOut && GameLoop::State() == GameStateType::ACTIVE;
}

Enemy::Hit Enemy::GetCorrectedDamage(float damage, bool projectile, float crit) {
    Scope::inst->ShowHitCross(HitCrossMode::HIT);
    return CorrectDamage(damage, projectile, crit);
}

// Stunned, a hit of 0.25 with a crit of 0.4 counts 0.5 as STUNNED, and with a crit of 0.6 it
// counts 0.6 as CRITICAL. Without a stun, a crit above 0 replaces the damage instead of adding to
// it. A block then scales whichever was chosen.
Enemy::Hit Enemy::CorrectDamage(float damage, bool projectile, float crit) const {
    Hit hit{damage};
    if (stunned && crit < damage * STUNNED_DAMAGE_MULTIPLIER) {
        hit = {damage * STUNNED_DAMAGE_MULTIPLIER, HitKind::STUNNED};
    } else if (stunned || crit > 0) {
        hit = {crit, HitKind::CRITICAL};
    }
    if (blocking) {
        hit.damage *= GetBlockedDamageMultiplier(projectile);
    }
    return hit;
}

void Enemy::LoseHealth(const Hit& hit) {
    health -= hit.damage;
    // A remainder under 0.01 counts as none, and health does not stay negative. The bar still gets
    // the whole damage of the hit. KnockOut is not called from here.
    if (health < MIN_HEALTH_MARGIN) {
        health = 0;
    }
    HealthBar::inst->SetVal(getHealthPercent(), true, hit.damage * HealthBar::POINTS, hit.kind);
}

void Enemy::PlayHitEffect(float damage, HitMode mode) const {
    EnemyHitAddVFX::inst->Play(PunchFX::inst->HitPoint(), damage, Variant().damageParticlesGradient, mode);
}

// Stun and KnockOut start the tween directly, so the interval limits only the blinks asked for
// through this method.
bool Enemy::TryBlinkWhite() {
    if (!Tween::AllowLimitedAction(lastTimeColorBlinked, BLINK_INTERVAL)) {
        return false;
    }
    tweenWhiteBlink.Start();
    return true;
}

void Enemy::Shake(float force) {
    if (shaker) {
        shaker->Shake(std::min(force, MAX_SHAKING_FORCE));
    }
}

void Enemy::RestrictOnPunched(float seconds) {
    restrictActionsOnPunchedCondition = true;
    // After hits at 0 and 0.5 seconds, of 1 second each, the flag falls at 1 and not at 1.5.
    StartRoutine(UnrestrictOnPunchedAfter(seconds));
}

// Hits in quick succession do not add up: the first one's routine sets the enemy free.
Routine Enemy::UnrestrictOnPunchedAfter(float seconds) {
    co_await Seconds(seconds);
    restrictActionsOnPunchedCondition = false;
}

bool Enemy::hasHighlightedModules() const {
    return std::ranges::any_of(bodyParts, [](const Ref<EnemyModule>& part) { return part->isHighlighted(); });
}

// Null spares no part, which is how EnemyController::OnPlayerDefeated clears them all.
void Enemy::UnHighlight(EnemyModule* aimedModule) {
    for (const Ref<EnemyModule>& part : bodyParts) {
        if (part != aimedModule) {
            part->UnHighlight();
        }
    }
}

void Enemy::Stun() {
    stunned = true;
    StartRoutine(StunnedCoroutine());
    tweenWhiteBlink.Start();
    StunnedEffect::inst->Play(stunnedEffectAnchor.target, stunnedEffectAnchor.offset);
    if (bossEnemy) {
        EnemyAuras::inst->StopBossAura();
    }
}

Routine Enemy::StunnedCoroutine() {
    if (delayBeforeStunnedFX > 0) {
        co_await Seconds(delayBeforeStunnedFX);
    }
    SoundPlayer::inst()->PlayBirds();
    // The wait before the birds is part of stunnedTime: with 3 and 0.5 this second wait is 2.5.
    // The delay must not exceed stunnedTime.
    co_await Seconds(stunnedTime - delayBeforeStunnedFX);
    stunned = false;
    // A boss knocked out during the stun keeps its aura off, as KnockOut has stopped it.
    if (bossEnemy && !knockedOut) {
        EnemyAuras::inst->PlayBossAura(auraBoneTransform);
    }
}

void Enemy::KnockOut() {
    // Set first, so that AcceptsHits already refuses hits when OnEnemyDefeated raises fightWon,
    // and a running StunnedCoroutine does not bring the boss aura back.
    knockedOut = true;
    attackStarted = false;
    StopBehaviour();
    EnemyController::inst->OnEnemyDefeated();
    tweenWhiteBlink.Start();
    Shake(MAX_SHAKING_FORCE);
    StartRoutine(KnockOutCoroutine());
    if (bossEnemy) {
        EnemyAuras::inst->StopBossAura();
    }
    EnemyAuras::inst->StopChargeAura();
    Scope::inst->ShowHitCross(HitCrossMode::KNOCK_OUT);
}

Routine Enemy::KnockOutCoroutine() {
    co_await Seconds(knockOutTime);
    MainCamera::inst->EnableShaking(0.2f, true, -1);
}

} // namespace game
