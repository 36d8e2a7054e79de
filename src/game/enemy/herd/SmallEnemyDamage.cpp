// What is done to a SmallEnemyAbstract: the aim, hits and the burst.

#include "engine/effects/ParticleSystem.h"
#include "engine/render/Outline.h"
#include "game/battle/currency/CoreItemsController.h"
#include "game/battle/effects/EnemyHitAddVFX.h"
#include "game/battle/hud/Scope.h"
#include "game/core/sound/SoundPlayer.h"
#include "game/core/sound/VibrationUnit.h"
#include "game/core/tween/Shaker.h"
#include "game/enemy/FightTarget.h"
#include "game/enemy/herd/SmallEnemiesHerd.h"
#include "game/enemy/herd/SmallEnemyAbstract.h"
#include "game/enemy/herd/SmallEnemyPart.h"
#include "game/ui/effects/PunchFX.h"

namespace game {
namespace {

constexpr float AIMED_OUTLINE_WIDTH = 6.5f;
constexpr float MAX_SHAKING_FORCE = 0.8f;
constexpr float SHAKE_TIME = 0.7f;
constexpr float HIT_EFFECT_DAMAGE = 50;
constexpr float BURST_EFFECT_DAMAGE = 100;
constexpr int HIT_PULSE = 35;
constexpr int BURST_PULSE = 40;

} // namespace

// A ranged weapon reaches an enemy at any distance, while a melee weapon reaches it only when
// closeRange is set.
bool SmallEnemyAbstract::InReach() const {
    return !FightTarget::inst->currWeaponIsMelee() || closeRange;
}

void SmallEnemyAbstract::Highlight(float damagePercent) {
    if (destroyed) {
        return;
    }
    highlighted = true;
    takeDamagePercent = damagePercent;
    // The share is stored even when targeted() is false; the outline then stays unlit and TakeHit
    // turns the hit away.
    SetOutlined(targeted());
}

void SmallEnemyAbstract::UnHighlight() {
    highlighted = false;
    SetOutlined(false);
}

void SmallEnemyAbstract::SetOutlined(bool shown) {
    if (outline) {
        // The core's width wins over both other cases, so UnHighlight does not hide the outline of
        // an enemy that carries a core.
        outline->SetWidth(isCoreBoosted ? coreBoostedOutlineWidth : (shown ? AIMED_OUTLINE_WIDTH : 0));
    }
}

// Breaks an attack that is still being prepared. The result tells TakeHit whether the flinch may
// play: false means a strike past its preparation is running and must not be interrupted.
bool SmallEnemyAbstract::CheckCancelAttack() {
    if (attackPreparing) {
        BreakAttack(false);
        return true;
    }
    return !attacking;
}

// Returns true only when the hit destroys the enemy. The share taken is subtracted from the
// caller's damage, so what is left can go to another target: with 40 damage and a share of 0.5,
// health loses 20 and 20 remains.
bool SmallEnemyAbstract::TakeHit(float& damage) {
    if (destroyed || !isInUse || !targeted() || damage <= 0) {
        return false;
    }
    const bool isCancelled = CheckCancelAttack();
    // What goes beyond its health is spent on it all the same.
    const float taken = damage * takeDamagePercent;
    health -= taken;
    damage -= taken;
    if (health < 0) {
        health = 0;
        Explode();
        return true;
    }
    if (isCancelled) {
        Animate(DAMAGE);
    }
    Recoil();
    return false;
}

void SmallEnemyAbstract::Recoil() {
    tweenWhiteBlink.Start();
    // Shake limits this to MAX_SHAKING_FORCE, so the force used is 0.8.
    Shake(1);
    UpdateOutlineColor();
    Scope::inst->ShowHitCross(HitCrossMode::PART_HIT);
    EnemyHitAddVFX::inst->Play(PunchFX::inst->HitPoint(), HIT_EFFECT_DAMAGE, Herd().particlesGradient(),
                               HitMode::DAMAGED);
    SoundPlayer::inst()->PlaySmallEnemyDmg(false);
    VibrationUnit::Vibrate(HIT_PULSE);
    takingDamage = true;
    tweenMoveAround.Pause();
    tweenTakingDamage.Start();
}

void SmallEnemyAbstract::Explode() {
    // Set before anything else, so that Highlight and TakeHit refuse the enemy from here on.
    destroyed = true;
    // Kept before Disable, because EnemyModule::Disable clears isCoreBoosted and the core
    // collection on the last line still needs the value.
    const bool carriedCore = isCoreBoosted;
    const Vec3 position = body->Position();
    SetAllowBehaviour(false);
    tweenMoveAround.Break();
    BreakAttack(true);
    Disable();
    for (const Ref<SmallEnemyPart>& part : parts) {
        // Toss moves the part under the EnemyController node, so it can be seen in the world after
        // the enemy itself is disabled.
        part->Toss(position);
    }
    explosionFX->Owner().SetPosition(position);
    explosionFX->Play(WithChildren::YES);
    SoundPlayer::inst()->PlaySoundFX(explosionSFX, 1, 1, 1);
    EnemyHitAddVFX::inst->Play(PunchFX::inst->HitPoint(), BURST_EFFECT_DAMAGE, Herd().particlesGradient(),
                               HitMode::DESTROYED);
    SoundPlayer::inst()->PlaySmallEnemyDmg(true);
    VibrationUnit::Vibrate(BURST_PULSE);
    Scope::inst->ShowHitCross(HitCrossMode::PART_BROKEN);
    CoreItemsController::inst->TryCollectCore(position, coreCollectChanceMultiplier, carriedCore);
}

void SmallEnemyAbstract::Shake(float force) {
    shaker->Shake(std::min(force, MAX_SHAKING_FORCE), SHAKE_TIME);
}

} // namespace game
