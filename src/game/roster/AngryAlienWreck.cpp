/*
 * Drives an opponent that bounces in and loses strikes along with its hands. Arrive starts one
 * tween that moves and scales the body along three curves and sets off the touchdown effects at
 * their set shares. During the fight Limit narrows the chosen strike to what the remaining hands
 * allow, StartStrike adds the timed sounds of the roll, and Land scales the damage of the snap and
 * the roll by the hands left.
 */
#include "game/roster/AngryAlienWreck.h"

#include "engine/audio/AudioSource.h"
#include "game/battle/camera/MainCamera.h"
#include "game/core/sound/VibrationUnit.h"
#include "game/enemy/LandingFX.h"
#include "game/enemy/modules/EnemyModule.h"

namespace game {
namespace {

constexpr const char* SNAP = "simple";
constexpr const char* SMASH = "hard";
constexpr const char* ROLL = "roll";
constexpr const char* SHOT = "projectile";

// Indexed by HandsLeft(), so a snap with a damage of 0.2 lands as 0.15 with one hand.
constexpr std::array STRENGTH_BY_HANDS{0.5f, 0.75f, 1.0f};
constexpr float ROLL_STARTS_AT = 1.3333334f;
constexpr float ROLL_TIME = 0.41666666f; // To the player, and as long again back.

} // namespace

void AngryAlienWreck::Bounce::Bind(Fields& fields) {
    fields.Required("at", at);
    fields.Required("shake", shake);
    fields.Required("vibration", vibration);
    fields.Required("cue", cue);
}

void AngryAlienWreck::Bind(Fields& fields) {
    VersatileEnemy::Bind(fields);
    fields.Required("posArrive", posArrive);
    fields.Optional("posStd", posStd);
    fields.Required("curveArriveY", curveArriveY);
    fields.Required("curveArriveZ", curveArriveZ);
    fields.Required("curveArriveScale", curveArriveScale);
    fields.Required("bounces", bounces);
    fields.Required("rollSource", rollSource);
    fields.Required("rollHit", rollHit);
    fields.Required("rollEnd", rollEnd);
    fields.Check(leftHand && rightHand && HasRow(ROLL) && HasRow(SHOT),
                 "the wreck needs both hands, a 'roll' and a 'projectile'");
}

void AngryAlienWreck::Init() {
    for (const Bounce& bounce : bounces) {
        // The event keeps a reference into bounces, so that vector must not grow or be replaced
        // once this has run.
        tweenArrive.tweenEvents.emplace_back([this, &bounce] { TouchDown(bounce); }, bounce.at);
    }
    VersatileEnemy::Init();
}

void AngryAlienWreck::Arrive() {
    VersatileEnemy::Arrive();
    // Puts the body at the start of the curves at once, without waiting for the tween's first
    // step.
    Hop(0);
    tweenArrive.Start();
}

void AngryAlienWreck::Hop(float t) {
    Owner().SetLocalPosition({posArrive.x, Lerp(posArrive.y, posStd.y, curveArriveY.Evaluate(t)),
                              Lerp(posArrive.z, posStd.z, curveArriveZ.Evaluate(t))});
    Owner().SetLocalScale(curveArriveScale.Evaluate(t));
}

void AngryAlienWreck::TouchDown(const Bounce& bounce) {
    MainCamera::inst->EnableShaking(bounce.shake, true, -1);
    bounce.cue.Play();
    VibrationUnit::Vibrate(bounce.vibration);
    LandingFX::inst->Play(Owner().LocalPosition());
}

void AngryAlienWreck::Disable() {
    VersatileEnemy::Disable();
    tweenArrive.Break();
}

// The two hands are not alike: without the left it does nothing but snap.
std::string AngryAlienWreck::Limit(std::string chosen) const {
    if (HandsLeft() == 0) {
        return SHOT;
    }
    // With the left hand alone, "hard" turns into "simple" while "roll" passes through unchanged.
    return !Has(leftHand) || (!Has(rightHand) && chosen == SMASH) ? SNAP : chosen;
}

void AngryAlienWreck::StartStrike(const StrikeRow& row) {
    VersatileEnemy::StartStrike(row);
    // Rows are told apart by address, so a copy of the roll's row would start no sound here and
    // would not count as a roll in Land.
    if (&row == &Row(ROLL)) {
        StartRoutine(RollSoundCoroutine());
    }
}

Routine AngryAlienWreck::RollSoundCoroutine() {
    co_await Seconds(ROLL_STARTS_AT);
    // Asked after the wait, since the strike may be over by then. Otherwise the rolling sound runs
    // from about 1.33 to 1.75 seconds, and the end cue follows at about 2.17.
    if (attackStarted) {
        rollSource->Play();
        co_await Seconds(ROLL_TIME);
        rollSource->Stop();
        co_await Seconds(ROLL_TIME);
        rollEnd.Play();
    }
}

void AngryAlienWreck::Land(const StrikeRow& row) {
    const bool rolls = &row == &Row(ROLL);
    if (rolls || &row == &Row(SNAP)) {
        InflictDamageToThePlayer(row.damage * STRENGTH_BY_HANDS.at(HandsLeft()), row.kind);
    } else {
        VersatileEnemy::Land(row);
    }
    if (rolls) {
        rollHit.Play();
    }
}

} // namespace game
