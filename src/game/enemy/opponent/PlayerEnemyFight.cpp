// How the league's robot fights: its turns, its attacks with their aiming, its guard and its dodges.

#include "engine/animation/Animator.h"
#include "game/battle/hud/HealthBar.h"
#include "game/core/sound/SoundPlayer.h"
#include "game/enemy/FightTarget.h"
#include "game/enemy/opponent/PlayerEnemy.h"
#include "game/enemy/opponent/PlayerEnemyShield.h"
#include "game/enemy/weapons/EnemyWeaponAbstract.h"

namespace game {
namespace {

using enum PlayerEnemyWeaponType;

constexpr float RESTRICTED_POLL_TIME = 0.1f;
constexpr float AIM_LOGIC_INTERVAL = 0.25f;
constexpr float AIM_LOGIC_HOLD = 0.5f;
constexpr float RESTORE_AFTER_RELEASE = 1.25f;
constexpr float RESTORE_AFTER_CANCEL = 0.5f;
constexpr int BIG_SWORD_LAYER = 1;

bool IsBlade(PlayerEnemyWeaponType kind) {
    return kind == SWORD || kind == BIG_SWORD;
}

} // namespace

void PlayerEnemy::Animate(Parameter parameter) {
    animator->SetTrigger(parameter);
}

// The layer last set in SetAnimationLayer decides which of the two triggers stands for the same
// event.
void PlayerEnemy::React(Parameter plain, Parameter bigSword) {
    Animate(animationLayer == BIG_SWORD_LAYER ? bigSword : plain);
}

void PlayerEnemy::AnimateRight(bool right) {
    animator->SetBool(RIGHT, right);
}

void PlayerEnemy::SetAnimationLayer(int layer) {
    animationLayer = layer;
    animator->SetLayerWeight(BIG_SWORD_LAYER, layer == BIG_SWORD_LAYER ? 1 : 0);
}

void PlayerEnemy::AnimatePunched() {
    AnimateRight(FightTarget::inst->isFacedToLeft());
    React(DAMAGED, BIG_SWORD_DAMAGED);
}

// Shots that come too soon are dropped, not queued: with a limit of 0.25 s, shots at 0, 0.15 and
// 0.3 s animate the first and the third.
void PlayerEnemy::AnimateFire(float limitDelay) {
    if (!knockedOut && Time::Real() - lastTimeAnimatedLimitedFire >= limitDelay) {
        lastTimeAnimatedLimitedFire = Time::Real();
        Animate(FIRE_ATTACK);
    }
}

bool PlayerEnemy::PlayerAttacks() const {
    return FightTarget::inst->attackIsPreparing() || FightTarget::inst->attackIsPerforming();
}

// One turn; the time it sets on the loop is the wait until the next.
void PlayerEnemy::Action() {
    const bool restricted = restrictActionsOnAttackCondition || restrictActionsOnPunchedCondition;
    // A busy robot looks again every 0.1 s and remembers that it was held up.
    if (!allowBehaviour || restricted || dodging || blocking || attackStarted || attackPreparing) {
        trappedOnRestricted = true;
        tweenBehaviour.SetTime(RESTRICTED_POLL_TIME);
        return;
    }
    // The first free turn after being held up does not act; it only sets a shortened wait. With
    // delays of 1 to 3 s that wait is 0.5 to 2 s.
    if (std::exchange(trappedOnRestricted, false)) {
        tweenBehaviour.SetTime(Random::Range(0.5f * delayBetweenActionsMin,
                                             0.5f * (delayBetweenActionsMin + delayBetweenActionsMax)));
        return;
    }
    const float chance =
        DefendChance(FightTarget::inst->attackPreparingTime(), playerPrepareAttackTimeToBlock);
    // If the roll fails, or neither a dodge nor a block is possible, the same turn goes to an
    // attack.
    if (!(Random::Value() <= chance && TryDefend())) {
        TryPrepareAttack();
    }
    tweenBehaviour.SetTime(
        GetCorrectDelayBetweenActions(Random::Range(delayBetweenActionsMin, delayBetweenActionsMax)));
}

bool PlayerEnemy::TryDefend() {
    if (knockedOut) {
        return false;
    }
    if (Tween::RandomBoolean()) {
        return TryDodge() || TryBlock();
    }
    return TryBlock() || TryDodge();
}

// A new guard needs at least half of the full energy, so one that was just drained cannot be
// raised again at once.
bool PlayerEnemy::TryBlock() {
    return shieldEnergyCurr >= 0.5f * shieldEnergyFull && StartBlocking();
}

bool PlayerEnemy::TryDodge() {
    // With one side ready this already names it: false means left, because the case of neither
    // side is turned away below.
    bool right = dodgeRightReady;
    if (dodgeRightReady && dodgeLeftReady) {
        right = Tween::RandomBoolean();
    } else if (!dodgeRightReady && !dodgeLeftReady) {
        return false;
    }
    // `dodgingDefense` makes DealDamage ignore hits, while `dodging` keeps the robot from acting.
    dodging = dodgingDefense = true;
    (right ? dodgeRightReady : dodgeLeftReady) = false;
    (right ? tweenReloadDodgeRight : tweenReloadDodgeLeft).Start();
    AnimateRight(right);
    React(DODGE, BIG_SWORD_DODGE);
    SoundPlayer::inst()->PlaySwing(1);
    StartRoutine(DodgeCoroutine());
    return true;
}

// The two times add up: with 0.3 s of defence and a dodging time of 0.2 s, hits count again after
// 0.3 s and the robot may act after 0.5 s.
Routine PlayerEnemy::DodgeCoroutine() {
    co_await Seconds(dodgingDefenseTime);
    dodgingDefense = false;
    co_await Seconds(dodgingTime);
    dodging = false;
}

bool PlayerEnemy::StartBlocking() {
    blocking = true;
    React(BLOCKING, BIG_SWORD_BLOCKING);
    if (shieldCurr) {
        shieldCurr->Show();
    }
    tweenBlockChecker.Start();
    return true;
}

void PlayerEnemy::CheckBlockEnd() {
    if (!PlayerAttacks()) {
        EndBlocking(false);
    }
}

void PlayerEnemy::EndBlocking(bool byHit) {
    Enemy::EndBlocking();
    tweenBlockChecker.Break();
    // After a hit the animation is left to the caller, DealDamage or KnockOut, which would
    // otherwise compete with the idle trigger.
    if (!byHit) {
        Animate(IDLE);
    }
    if (!shieldCurr) {
        return;
    }
    if (byHit) {
        shieldCurr->UpdateColor(0);
        shieldCurr->Break();
    } else {
        shieldCurr->Hide();
    }
}

void PlayerEnemy::Update() {
    UpdateShieldEnergy();
}

// Holding the guard costs energy over time, on top of what hits take in DealDamage. Running dry
// here lowers the shield quietly instead of shattering it. `shieldEnergyFull` must be above zero,
// since the colour share divides by it.
void PlayerEnemy::UpdateShieldEnergy() {
    if (blocking) {
        shieldEnergyCurr -= shieldEnergyReduceSpeed * Time::Delta();
        if (shieldEnergyCurr <= 0) {
            shieldEnergyCurr = 0;
            EndBlocking(false);
        }
    } else if (shieldEnergyCurr < shieldEnergyFull) {
        shieldEnergyCurr =
            std::min(shieldEnergyCurr + shieldRegenerationSpeed * Time::Delta(), shieldEnergyFull);
    }
    if (shieldCurr) {
        shieldCurr->UpdateColor(shieldEnergyCurr / shieldEnergyFull);
    }
}

bool PlayerEnemy::TryPrepareAttack() {
    if (attackPreparing || attackStarted) {
        return false;
    }
    const bool rightFirst = Tween::RandomBoolean();
    EnemyWeaponAbstract* chosen = nullptr;
    bool right = rightFirst;
    // The hand drawn first wins if its weapon is ready; the other hand is the fallback.
    for (const bool hand : {rightFirst, !rightFirst}) {
        EnemyWeaponAbstract* held = hand ? weaponCurrRight.Get() : weaponCurrLeft.Get();
        if (!chosen && held && held->readyToStrike()) {
            chosen = held;
            right = hand;
        }
    }
    if (!chosen) {
        return false;
    }
    AnimateRight(right);
    weapon = chosen;
    chosen->PrepareToFire();
    const PlayerEnemyWeaponType kind = chosen->weaponType();
    if (kind == BIG_SWORD) {
        Animate(BIG_SWORD_PREPARE);
    } else if (IsFireWeapon(kind)) {
        Animate(FIRE_PREPARE);
    } else {
        // The animator receives the enum's numeric value, so renumbering the weapon types would
        // change which melee mode it is given.
        animator->SetInteger(MELEE_MODE, static_cast<int>(kind));
        Animate(MELEE_PREPARE);
    }
    // Set together but cleared apart: `attackPreparing` at the release, `attackStarted` in
    // OnAttackPerformed, and the restriction only after the recovery delay. A cancel clears the
    // first two at once.
    attackPreparing = attackStarted = restrictActionsOnAttackCondition = true;
    attackStartTime = Time::Real();
    // Lies in the future on purpose: OnAimStep needs another 0.25 s beyond it, so its first roll
    // comes no sooner than 0.75 s after the start.
    lastTimeWasLogicOnAiming = attackStartTime + AIM_LOGIC_HOLD;
    // Turns stop for the whole attack; UnrestrictActionsOnAttackCoroutine resumes them.
    tweenBehaviour.Pause();
    aimTimeTotalCurr =
        kind == FIRE_AUTO ? chosen->customAimTimeTotal() : Random::Range(aimTimeTotalMin, aimTimeTotalMax);
    // Started after the state above is set, because OnAimMovement and OnAimStep return at once
    // while `attackPreparing` is false.
    aim.Start();
    HealthBar::inst->SetProgress(true, aimTimeTotalCurr);
    return true;
}

// The chance grows with skill and with how far the player's wind-up has come. For chances 0.4 and
// 0.75, skill 0.5 gives 0.575; a wind-up at half of `playerPrepareAttackTimeToBlock` halves that
// to about 0.29.
bool PlayerEnemy::MayReleaseEarly(float chanceAtSkill0, float chanceAtSkill1) const {
    if (Time::Real() < attackStartTime + attackPrepareTimeMin || !PlayerAttacks()) {
        return false;
    }
    const float alarm = Clamp01(FightTarget::inst->attackPreparingTime() / playerPrepareAttackTimeToBlock);
    return Random::Value() < Lerp(chanceAtSkill0, chanceAtSkill1, skillPercent) * alarm;
}

void PlayerEnemy::OnAimMovement() {
    if (!attackPreparing) {
        return;
    }
    // Either the drawn aiming time is over or the player's attack provokes an early strike;
    // otherwise the aim moves on to another target.
    if (Time::Real() - attackStartTime >= aimTimeTotalCurr || MayReleaseEarly(0.4f, 0.75f)) {
        ReleaseAttack();
        return;
    }
    aim.MoveToRandomTarget(IsBlade(weapon->weaponType()));
}

void PlayerEnemy::OnAimStep() {
    // Rolling at intervals rather than at each step keeps the odds from depending on the frame
    // rate.
    if (!attackPreparing || Time::Real() - lastTimeWasLogicOnAiming < AIM_LOGIC_INTERVAL) {
        return;
    }
    lastTimeWasLogicOnAiming = Time::Real();
    if (MayReleaseEarly(0.225f, 0.7f)) {
        ReleaseAttack();
    }
}

void PlayerEnemy::ReleaseAttack() {
    if (!attackPreparing || Time::Real() < attackStartTime + attackPrepareTimeMin) {
        return;
    }
    // Cleared before Fire, so that a second release does nothing and an ordinary hit no longer
    // cancels the blow.
    attackPreparing = false;
    weapon->Fire();
    const PlayerEnemyWeaponType kind = weapon->weaponType();
    if (kind == FIRE_SINGLE) {
        Animate(FIRE_ATTACK);
    } else if (kind != FIRE_AUTO) {
        Animate(MELEE_ATTACK);
    }
    aim.Restore(RESTORE_AFTER_RELEASE);
    Log::Error("攻击,这里是立即出拳===========>");
}

void PlayerEnemy::OnAttackPerformed() {
    attackStarted = false;
    StartRecovery(GetCorrectDelayBetweenActions(Random::Range(delayAfterAttackMin, delayAfterAttackMax)));
}

// Both a finished and a cancelled attack pass through here; without it the restriction would stay
// and the paused turns would not resume.
void PlayerEnemy::StartRecovery(float delay) {
    StartRoutine(UnrestrictActionsOnAttackCoroutine(delay));
}

Routine PlayerEnemy::UnrestrictActionsOnAttackCoroutine(float delay) {
    // A delay of zero or less lifts the restriction without waiting.
    if (delay > 0) {
        co_await Seconds(delay);
    }
    restrictActionsOnAttackCondition = false;
    if (behave) {
        tweenBehaviour.Resume();
    }
}

// A burst cannot be broken once it has begun.
void PlayerEnemy::CheckPunchCancel(bool anyway) {
    if (!attackPreparing && !anyway) {
        return;
    }
    // `attackStarted` is true from the preparation on, so a FIRE_AUTO attack is kept while it is
    // still being aimed, even with `anyway`.
    if (attackStarted && weapon && weapon->weaponType() == FIRE_AUTO) {
        return;
    }
    attackStarted = attackPreparing = false;
    aim.Restore(RESTORE_AFTER_CANCEL);
    if (weapon) {
        weapon->OnAttackCancelled();
    }
    StartRecovery(Random::Range(delayAfterAttackMin, delayAfterAttackMax));
}

void PlayerEnemy::OnPlayerReleasedAttack() {
    if (!knockedOut) {
        StartRoutine(ReactToReleaseCoroutine());
    }
}

Routine PlayerEnemy::ReactToReleaseCoroutine() {
    co_await Seconds(Random::Range(0.08f, 0.12f));
    // Read after the wait, as the robot's state may have changed during it.
    const bool restricted = restrictActionsOnAttackCondition || restrictActionsOnPunchedCondition;
    if (allowBehaviour && !restricted && !dodging && !blocking && !attackStarted) {
        if (Random::Value() < Lerp(0.25f, 0.6f, skillPercent)) {
            TryDefend();
        }
    } else if (attackPreparing && attackStarted && weapon->weaponType() != FIRE_AUTO) {
        if (Random::Value() < Lerp(0.25f, 0.75f, skillPercent)) {
            // Answers the player's blow with its own; ReleaseAttack still refuses before
            // `attackPrepareTimeMin`.
            ReleaseAttack();
        }
    }
}

Routine PlayerEnemy::TauntCoroutine() {
    co_await Seconds(0.5f);
    React(TEASING, BIG_SWORD_TEASE);
    const std::vector<EnemyWeaponAbstract*> held = HandWeapons();
    bool ownSound = false;
    for (EnemyWeaponAbstract* each : held) {
        // OnTease stands first so that it runs for each weapon; the other way round, `||` would
        // skip it once one had made a sound.
        ownSound = each->OnTease() || ownSound;
    }
    // The size check also guards the indexing. With fewer than two weapons held, the finger snaps
    // are played unless a weapon made its own sound.
    const bool handsHidden = held.size() == 2 && held[0]->hidingHand() && held[1]->hidingHand();
    if (ownSound || handsHidden) {
        co_return;
    }
    for (int snap = 0; snap < 2; ++snap) {
        co_await Seconds(0.4f);
        SoundPlayer::inst()->PlaySwingFingersTease();
    }
}

} // namespace game
