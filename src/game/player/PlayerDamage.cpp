// A hit on the player: through the block and the armour to the health, and what is seen and heard of it.

#include "game/battle/camera/MainCamera.h"
#include "game/battle/controls/ControlButtonsController.h"
#include "game/battle/hud/HUD_HealthBar_new.h"
#include "game/core/GameLoop.h"
#include "game/core/lessons/Lessons.h"
#include "game/core/sound/SoundPlayer.h"
#include "game/core/sound/VibrationUnit.h"
#include "game/enemy/EnemyController.h"
#include "game/player/PlayerController.h"
#include "game/player/aim/ObservableParent.h"
#include "game/player/damage/BlockRules.h"
#include "game/player/robot/PlayerRobot.h"
#include "game/player/shields/Equip_Shield.h"
#include "game/ui/effects/WhiteNoise.h"

namespace game {
namespace {

// In seconds. An open hit that staggers takes the player's actions away for this long.
constexpr float STAGGER_TIME = 0.2f;

} // namespace

// The block takes its share first, the armour next and the health last, each working on what the
// one before let through. A knock-out returns early, so the blocked and open answers and the shake
// below are for hits that the player survives.
void PlayerController::DealDamage(float damage, float damageMin, DamageType damageType) {
    if (IgnoresHit(damageType)) {
        return;
    }
    // The two kinds differ only in whether a dodge avoids them. IgnoresHit has settled that by
    // now, so everything below sees a plain projectile.
    const DamageType kind =
        damageType == DamageType::UNAVOIDABLE_PROJECTILE ? DamageType::PROJECTILE : damageType;
    // For example, of a damage of 10 with a minimum of 4 a block lets 5 through: the armour then
    // gets 5 with a minimum of 5 / 10 * 4 = 2. A damage of 0 gets a minimum of 0, which avoids
    // dividing by zero.
    const GuardedHit hit = isBlocking ? Block(damage, kind) : GuardedHit{.amount = damage};
    // The floor shrinks by as much as the shield took.
    const float force = PassArmor(hit.amount, damage == 0 ? 0 : hit.amount / damage * damageMin);

    vitals.Hurt(force);
    // A hit of the quiet kind leaves a prepared attack alone, unless it knocks the player out.
    if (kind != DamageType::DONT_ANIMATE || health() <= 0) {
        CheckCancelAttack();
    }
    ControlButtonsController::inst->ShakeButtons(force);
    if (health() <= 0) {
        KnockOut();
        return;
    }
    HUD_HealthBar_new::inst->GoHealthPercent(getHealthPercent(), force);

    const bool reels = !hit.parried && (kind != DamageType::DONT_ANIMATE || hit.breaksBlock);
    // Block clears isBlocking when the hit breaks the block, so such a hit is answered here as an
    // open one.
    isBlocking ? AnswerBlockedHit(force, hit.perfect) : AnswerOpenHit(reels);
    if (hit.parried || reels) {
        robot->Animate(reels ? RobotParameter::PUNCHED : RobotParameter::BLOCKED);
    }
    MainCamera::inst->EnableShaking(hit.shake.value_or(force * SHAKE_PER_DAMAGE), true, -1);
}

// An unavoidable projectile gets through a dodge, but not through a lesson's protection or a state
// other than ACTIVE.
bool PlayerController::IgnoresHit(DamageType damageType) const {
    return Lessons::inst->ShieldsPlayer() || GameLoop::State() != GameStateType::ACTIVE ||
           (dodge() && damageType != DamageType::UNAVOIDABLE_PROJECTILE);
}

GuardedHit PlayerController::Block(float damage, DamageType kind) {
    const bool inWindow = action.TimeSincePress() <= timing.superBlockTimeGap;
    GuardedHit hit;
    if (HasEnergyShield()) {
        bool holds = true;
        const float letThrough = selectedShield->OnTakeDamage(damage, inWindow, kind, holds);
        hit = BlockWithEnergyShield(letThrough, kind, inWindow, holds);
    } else {
        hit = BlockWithDefaultShield(damage, kind, inWindow, shieldDefaultDefense);
    }
    if (hit.perfect) {
        EnemyController::inst->Stun();
    }
    // Only the default shield has its reload started here; with an energy shield worn, the block
    // is just ended.
    if (hit.breaksBlock) {
        isBlocking = false;
        BreakAction();
        if (!HasEnergyShield()) {
            ReloadBlock();
        }
    }
    return hit;
}

// Whether any armour was left is read before the hit is taken, so that the hit which uses up the
// last of it still moves the armour bar. The result is never below 0, so a hit cannot heal.
float PlayerController::PassArmor(float amount, float amountMin) {
    const bool hadArmor = vitals.HasArmorLeft();
    const float force = std::max(vitals.ModulateDamageWithArmor(amount, amountMin), 0.0f);
    if (hadArmor) {
        HUD_HealthBar_new::inst->GoArmorPercent(vitals.ShownArmorPercent());
    }
    return force;
}

// DealDamage returns straight after this, before its own update of the health bar, so the bar is
// sent to 0 here.
void PlayerController::KnockOut() {
    robot->KnockOut();
    ObservableParent::inst->OnKnockOut();
    CommonUnavailable(-1);
    GameLoop::fightLost.Raise();
    WhiteNoise::inst->EnableEffect(true, 0);
    HUD_HealthBar_new::inst->GoHealthPercent(0, 1);
    SoundPlayer::inst()->PlaySoundFX(dmgNaydenClip, 1.7f, 2, 1);
    if (selectedShield) {
        selectedShield->OnKnockout();
    }
}

void PlayerController::AnswerBlockedHit(float force, bool perfect) {
    // Restarts the wait for the release. With the default of 2/3 s, a block that could not be
    // released yet can be that long after the hit, however much of its hold remained. One that
    // could be released already still can.
    action.UpdatePrepareTime(timing.blockedTime);
    if (force != 0) {
        WhiteNoise::inst->EnableEffect(false, getHealthPercent());
    }
    SoundPlayer::inst()->PlayBlocked(perfect);
    selectedShield->TryPlayEnergyBlockedSound(perfect);
    VibrationUnit::Vibrate(20);
}

// Noise, sound and vibration come with every open hit; only the loss of control depends on the
// stagger.
void PlayerController::AnswerOpenHit(bool staggers) {
    if (staggers) {
        CommonUnavailable(STAGGER_TIME);
    }
    WhiteNoise::inst->EnableEffect(true, getHealthPercent());
    SoundPlayer::inst()->PlaySoundFX(dmgClip, 1.5f, 0, 1);
    VibrationUnit::Vibrate(50);
}

} // namespace game
