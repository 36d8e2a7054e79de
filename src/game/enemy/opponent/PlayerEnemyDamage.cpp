// What is done to the league's robot: hits, and its knock-out.

#include "game/battle/camera/MainCamera.h"
#include "game/core/sound/SoundPlayer.h"
#include "game/core/sound/VibrationUnit.h"
#include "game/enemy/modules/EnemyModule.h"
#include "game/enemy/opponent/PlayerEnemy.h"
#include "game/enemy/opponent/PlayerEnemyShield.h"
#include "game/enemy/weapons/EnemyWeaponAbstract.h"

namespace game {
namespace {

constexpr float KNEEL_DELAY = 5.0f / 3;
constexpr float FALL_DELAY = 4.0f / 3;

} // namespace

void PlayerEnemy::DealDamage(float damage, bool projectile, float crit) {
    if (dodgingDefense || !AcceptsHits()) {
        return;
    }
    const Hit hit = GetCorrectedDamage(damage, projectile, crit);
    HitMode mode = HitMode::MISSED;
    for (const Ref<EnemyModule>& plate : WornPlates()) {
        mode = std::max(mode, plate->HitHighlighted(hit.damage));
    }
    const bool wasAiming = attackPreparing;
    CheckPunchCancel(false);
    if (blocking) {
        // The shield pays for the blow as it was struck, before the guard softens it.
        shieldEnergyCurr -= shieldReduceDamagePercent * damage;
        if (shieldEnergyCurr <= 0) {
            shieldEnergyCurr = 0;
            EndBlocking(true);
        }
    }
    LoseHealth(hit);
    if (health <= 0) {
        KnockOut();
        PlayHitEffect(KNOCK_OUT_EFFECT_DAMAGE, mode);
        SoundPlayer::inst()->PlaySoundFX(dmgClip, 0.6f, 2, 0.875f);
        VibrationUnit::Vibrate(50);
        return;
    }
    if (blocking) {
        if (shieldCurr) {
            shieldCurr->OnBlocked();
        }
        React(BLOCKED, BIG_SWORD_BLOCKED);
        SoundPlayer::inst()->PlayEnemyBlocked();
        VibrationUnit::Vibrate(35);
    } else {
        if (TryBlinkWhite()) {
            if (!attackStarted) {
                AnimatePunched();
            }
        } else if (wasAiming && !attackPreparing) {
            // Too soon after the last blink to flinch: it only drops the blow it was aiming.
            Animate(IDLE);
        }
        Shake(hit.damage);
        RestrictOnPunched(Lerp(0.7f, 0.3f, skillPercent));
        SoundPlayer::inst()->PlaySoundFX(dmgClip, 0.5f, 2, 1.1f);
        VibrationUnit::VibrateOnEnemyHit(static_cast<int>(mode));
    }
    PlayHitEffect(hit.damage, mode);
}

void PlayerEnemy::KnockOut() {
    attackPreparing = false;
    aim.Restore(0.5f);
    if (blocking) {
        EndBlocking(true);
    }
    blocking = dodging = dodgingDefense = false;
    for (EnemyWeaponAbstract* held : HandWeapons()) {
        held->OnGameover();
    }
    Enemy::KnockOut();
    React(KNOCKOUT, BIG_SWORD_KNOCKOUT);
}

// It sinks to its knees, and then falls on its face.
Routine PlayerEnemy::KnockOutCoroutine() {
    co_await Seconds(KNEEL_DELAY);
    MainCamera::inst->EnableShaking(0.16f, true, -1);
    co_await Seconds(FALL_DELAY);
    MainCamera::inst->EnableShaking(0.2f, true, -1);
}

} // namespace game
