/*
 * Flies pooled icons in two legs that share one tween and one Step. Play draws a random jump
 * inside the parent's space and starts it; when the tween ends, EndLeg turns the icon homewards,
 * and at the second end it reports the arrival. The spin runs apart from the tween, in Update, at
 * a rate that Step scales. Play sets up all of the state again, so an icon can be reused.
 */
#include "game/ui/currency/FlyingReward.h"

#include "game/core/sound/VibrationUnit.h"

namespace game {
namespace {

constexpr float DEPARTURES_TIME = 0.5f; // From the first icon of a burst to the last.
constexpr float HANGING_SPIN_SHARE = 0.7f;

float Draw(float min, float max) {
    return Random::Effects().Range(min, max);
}

} // namespace

std::vector<Ref<FlyingReward>> FlyingReward::MakePool(FlyingReward& first, int count) {
    first.Owner().SetActive(false);
    // The pool holds `first` even when `count` is below 1.
    std::vector<Ref<FlyingReward>> pool{&first};
    while (std::ssize(pool) < count) {
        pool.emplace_back(&first.Owner().Clone().Require<FlyingReward>());
    }
    return pool;
}

void FlyingReward::Bind(Fields& fields) {
    fields.Optional("reach", reach);
    fields.Optional("jumpTime", jumpTime);
    fields.Optional("pause", pause);
    fields.Optional("homeTime", homeTime);
    fields.Optional("jumpScale", jumpScale);
    fields.Optional("homeScale", homeScale);
    fields.Optional("spinSpeed", spinSpeed);
}

void FlyingReward::Play(float place, Target newTarget, Action newOnArrived) {
    target = std::move(newTarget);
    onArrived = std::move(newOnArrived);
    // Counted from the end of the jump: with a pause of 0.2, place 0.5 waits 0.45 seconds.
    wait = pause + place * DEPARTURES_TIME;
    jumping = true;
    bendsSideways = Draw(0, 1) < 0.5f;
    leg = {Vec3(0), {Draw(-reach, reach), Draw(-reach, reach), 0}, 0, Draw(jumpScale.x, jumpScale.y)};
    StartSpin();
    // Puts the icon at the origin with no size before it is switched on, so its last pose is not
    // seen.
    Step(0);
    Owner().SetActive(true);

    tweenFly.onComplete = [this] { EndLeg(); };
    tweenFly.Play(Tween::Direction::FORWARD, jumpTime, Easing::OutCubic);
}

void FlyingReward::Cancel() {
    tweenFly.Break();
    Owner().SetActive(false);
}

void FlyingReward::StartSpin() {
    spinRate = Draw(spinSpeed.x, spinSpeed.y) * (bendsSideways ? 1 : -1);
    // At zero speed the icon keeps the rotation it has, and Update leaves it alone.
    if (spinRate != 0) {
        spinAxis = AngleAxis(Draw(0, 360), FORWARD_AXIS) * RIGHT_AXIS;
        Owner().SetLocalRotation(AngleAxis(Draw(0, 360), spinAxis));
    }
}

void FlyingReward::Update() {
    if (spinRate != 0) {
        const Quat turn = AngleAxis(spinRate * spinShare * Time::Delta(), spinAxis);
        Owner().SetLocalRotation(turn * Owner().LocalRotation());
    }
}

void FlyingReward::Step(float progress) {
    // One axis leads and the other lags, which bends the path.
    const float leading = Easing::OutQuad(progress);
    // Half way, the leading axis has covered 0.75 of its distance and the lagging one 0.25.
    const float lagging = Easing::InQuad(progress);
    const Vec3 shares = bendsSideways ? Vec3(leading, lagging, 1) : Vec3(lagging, leading, 1);
    const Vec3 position = leg.from + (leg.to - leg.from) * shares;
    if (jumping) {
        Owner().SetLocalPosition(position);
    } else {
        Owner().SetPosition(position);
    }
    Owner().SetLocalScale(Lerp(leg.scaleFrom, leg.scaleTo, progress));
    // The spin slows from full to 0.7 during the jump and picks up again on the way home.
    spinShare = Lerp(HANGING_SPIN_SHARE, 1.0f, jumping ? 1 - progress : progress);
}

void FlyingReward::EndLeg() {
    // The flag is cleared before the new leg is set, because Step reads it to choose between local
    // and world positions.
    if (std::exchange(jumping, false)) {
        HeadHome();
    } else {
        Arrive();
    }
}

void FlyingReward::HeadHome() {
    const Vec3 from = Owner().Position();
    // The target is asked only now, so a counter that moved during the jump is still met. Its
    // depth is ignored and the icon keeps its own.
    leg = {from, Vec3(Vec2(target()), from.z), leg.scaleTo, homeScale};
    tweenFly.easing = Easing::InCubic;
    tweenFly.SetTime(homeTime);
    tweenFly.Start(wait);
}

void FlyingReward::Arrive() {
    Owner().SetActive(false);
    Call(onArrived);
    VibrationUnit::VibrateSmart(12, VibrationUnit::MIN_SOUND_DELAY / 2);
}

} // namespace game
