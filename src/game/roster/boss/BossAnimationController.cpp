/*
 * Closes the loop between the boss's decisions and its clips. A command sets an animator trigger,
 * the clip runs, and its events come back through OnMessage to deal damage, fire the gun or lift
 * one of the boss's states. The boss waits for those events: a stun or a dodge holds it until the
 * clip reports its end. The tail strike is the exception, as a routine here keeps its time.
 */
#include "game/roster/boss/BossAnimationController.h"

#include "engine/animation/Animator.h"
#include "game/core/sound/SoundPlayer.h"
#include "game/roster/boss/EnemyBoss.h"
#include "game/roster/boss/EnemySoundManager.h"
#include "game/roster/boss/MechaBossWeapon.h"

namespace game {
namespace {

using enum EnemyBossAttackType;

constexpr float TAIL_WIND_UP = 1.3666667f;
constexpr float TAIL_SWING = 0.41666666f;
constexpr float TAIL_RECOVERY = 1.55f;

// What follows "StartPlay" or "StopPlay" in the name of an event.
constexpr std::array<std::pair<std::string_view, EnemyBossAttackType>, 5> EFFECT_EVENTS{{
    {"ContinuingEffects", CONTINUING},
    {"ChargingEffects", CHARGED_UNAVOIDABLE},
    {"ComboEffects", COMBO},
    {"CounterEffects", COUNTER},
    {"FireBreatheEffects", FIRE_BREATH},
}};

} // namespace

void BossAnimationController::Bind(Fields& fields) {
    fields.Required("animator", animator);
    fields.Required("boss", boss);
    fields.Required("enemySound", enemySound);
    fields.Required("gun", gun);
}

void BossAnimationController::Trigger(std::string_view parameter) {
    animator->SetTrigger(animator->Parameter(parameter));
}

void BossAnimationController::Arrive() {
    animator->SetEnabled(true);
    Trigger("Appear");
}

void BossAnimationController::Deact() {
    animator->SetEnabled(false);
}

void BossAnimationController::TailStrike() {
    Trigger("TailBlow");
    // The routine runs beside the clip the trigger starts, so a change to the clip's length needs
    // the three times changed with it.
    StartRoutine(TailStrikeCoroutine());
}

Routine BossAnimationController::TailStrikeCoroutine() {
    co_await Seconds(TAIL_WIND_UP);
    SoundPlayer::inst()->PlayWzhooh(1.6f, 0.75f);
    co_await Seconds(TAIL_SWING);
    boss->InflictDamageToThePlayer(TAIL_BLOW);
    co_await Seconds(TAIL_RECOVERY);
    EndAttack();
}

void BossAnimationController::AbortAttack() {
    // A trigger stays set until a transition uses it up. One left over from a broken attack would
    // start that attack's clip later, when the boss no longer means it.
    for (const char* trigger :
         {"ContinuingAttack", "ComboAttack", "CounterAttack", "Charge", "UnavoidableAttack"}) {
        animator->ResetTrigger(animator->Parameter(trigger));
    }
}

void BossAnimationController::EndAttack() {
    Log::Info("_END ATTACK");
    boss->EndAttack();
}

bool BossAnimationController::OnMessage(std::string_view name, std::string_view /*argument*/) {
    if (name == "DamageFromFireBreath") {
        boss->InflictDamageToThePlayer(FIRE_BREATH);
    } else if (name == "DamageFromContinuingAttack") {
        boss->InflictDamageToThePlayer(CONTINUING);
    } else if (name == "ShotFromGun") {
        boss->ShotFromWeapon();
    } else if (name == "EndAttack") {
        EndAttack();
    } else if (name == "EndTakeDamage") {
        boss->EndTakeDamage();
    } else if (name == "EndBlock") {
        boss->EndBlocking();
    } else if (name == "EndDodge") {
        boss->EndDodge();
    } else if (name == "EndStun") {
        boss->EndStun();
    } else if (name == "StopTease") {
        boss->StopTease();
    } else if (name == "TeasingSound") {
        enemySound->Tease();
    } else {
        // Names not matched above may still be weapon effects. A false result tells the caller
        // that nobody here knew the event.
        return SwitchWeaponEffects(name);
    }
    return true;
}

bool BossAnimationController::SwitchWeaponEffects(std::string_view event) {
    // "StartPlayComboEffects" turns the COMBO effects on and "StopPlayComboEffects" turns them
    // off. A name with a known ending but neither beginning is not handled.
    const bool starts = event.starts_with("StartPlay");
    for (const auto& [ending, attackType] : EFFECT_EVENTS) {
        if (event.ends_with(ending) && (starts || event.starts_with("StopPlay"))) {
            gun->PlayEffects(attackType, starts);
            return true;
        }
    }
    return false;
}

} // namespace game
