/*
 * Drives the node's angles with two tweens, a spin and an unwind from wherever the body stands;
 * starting one breaks the other, so the two never write against each other.
 */
#include "game/roster/common/StunSpin.h"

namespace game {
namespace {

constexpr float SPIN = 720;
constexpr float TILT = 45;

} // namespace

void StunSpin::Bind(Fields& fields) {
    fields.Required("curveTilt", curveTilt);
}

void StunSpin::Play(float seconds) {
    tweenUnwind.Break();
    tweenSpin.SetTime(seconds);
    tweenSpin.Start();
}

void StunSpin::Unwind() {
    if (tweenSpin.IsActive() || tweenUnwind.IsActive()) {
        tweenSpin.Break();
        unwindFrom = Tween::GetRotation(Owner());
        tweenUnwind.Start();
    }
}

void StunSpin::Stop() {
    tweenSpin.Break();
    tweenUnwind.Break();
    Owner().SetLocalAngles({});
}

void StunSpin::Spin(float v) {
    // The eased turn ends on 720 degrees, two whole turns, so the body finishes facing the front.
    Owner().SetLocalAngles({0, SPIN * Easing::OutQuad(v), TILT * curveTilt.Evaluate(v)});
}

} // namespace game
