/*
 * Plays a dodge as one tween of two passes: out to the side in 0.4 s, then back to the origin in
 * 0.5 s. Start sets up the first pass and onRepeat the second. BeginPass starts each from the
 * node's present pose, so a dodge begun during another does not jump.
 */
#include "game/player/actions/DodgeMotion.h"

namespace game {
namespace {

constexpr float OUT_TIME = 0.4f;
constexpr float BACK_TIME = 0.5f;

// Reflects a pose from left to right: {-2.5, -0.3, 0.1} turned by {0, 30, 10} becomes {2.5, -0.3,
// 0.1} turned by {0, -30, -10}.
TransformValues Mirrored(const TransformValues& pose) {
    return TransformValues(pose.position * Vec3(-1, 1, 1), pose.rotation * Vec3(1, -1, -1));
}

} // namespace

DodgeMotion::DodgeMotion() {
    tweenDodge.looping = Tween::Looping::REPEAT;
    tweenDodge.timesRepeat = 2;
    tweenDodge.onRepeat = [this] {
        outward = false;
        BeginPass(TransformValues(), BACK_TIME, Easing::InOutQuad);
    };
    // At the middle of the way out this changes nothing; at the middle of the way back it ends the
    // immunity. An immunity ended early by EndImmunity stays ended.
    tweenDodge.tweenEvent.emplace([this] { immune = immune && outward; }, 0.5f);
}

void DodgeMotion::Bind(Fields& fields) {
    fields.Optional("dodgedLeft", dodgedLeft);
}

void DodgeMotion::Start(bool left) {
    immune = outward = true;
    BeginPass(left ? dodgedLeft : Mirrored(dodgedLeft), OUT_TIME, Easing::OutCubic);
    tweenDodge.Start();
}

void DodgeMotion::BeginPass(const TransformValues& target, float time, Easing easing) {
    from = TransformValues(Owner());
    to = target;
    tweenDodge.SetTime(time);
    tweenDodge.easing = std::move(easing);
}

} // namespace game
