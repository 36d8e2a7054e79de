/*
 * Moves its node along local z with a single tween, which either stops at the target or makes a
 * second pass back to zero.
 */
#include "game/player/aim/SliderParent.h"

namespace game {

void SliderParent::OnCreate() {
    inst = this;
    tweenSlide.timesRepeat = 2;
}

void SliderParent::SlideTo(float to, float time, bool returnAfter, float returnTime) {
    tweenSlide.looping = returnAfter ? Tween::Looping::REPEAT : Tween::Looping::OFF;
    tweenSlide.onRepeat = [this, backTime = returnTime < 0 ? time : returnTime] { BeginPass(0, backTime); };
    BeginPass(to, time);
    tweenSlide.Start();
}

void SliderParent::BeginPass(float to, float time) {
    // Starting from the present z avoids a jump when one slide cuts into another.
    tweenSlide.SetFrom(Owner().LocalPosition().z);
    tweenSlide.SetTo(to);
    tweenSlide.SetTime(time);
}

} // namespace game
