/*
 * Blends between two numbers and hands the result to a callback. The shorter constructors lead to
 * the longest one, a fixed value becoming a range with equal ends. PrepareCycle draws the pair for
 * a cycle, and the two Apply methods work from that pair alone.
 */
#include "game/core/tween/TweenValue.h"

namespace game {

TweenValue::TweenValue(float time, Update onUpdate, Easing easing)
    : TweenValue(0, 1, time, std::move(onUpdate), std::move(easing)) {}

TweenValue::TweenValue(float timeMin, float timeMax, Update onUpdate, Easing easing)
    : TweenValue(0, 0, 1, 1, timeMin, timeMax, std::move(onUpdate), std::move(easing)) {}

TweenValue::TweenValue(float from, float to, float time, Update onUpdate, Easing easing)
    : TweenValue(from, from, to, to, time, time, std::move(onUpdate), std::move(easing)) {
    SetTime(time);
}

TweenValue::TweenValue(float fromMin, float fromMax, float toMin, float toMax, float timeMin, float timeMax,
                       Update onUpdate, Easing easing)
    : Tween(timeMin, timeMax, std::move(easing)),
      fromMin(fromMin),
      fromMax(fromMax),
      toMin(toMin),
      toMax(toMax),
      onUpdate(std::move(onUpdate)) {}

void TweenValue::SetFromToVals(float from, float to) {
    // The ranges stay as they are, so the next PrepareCycle overwrites both values.
    fromVal = from;
    toVal = to;
}

void TweenValue::PrepareCycle(bool forward) {
    // A maximum below its minimum is raised to it: 5 and 0 become 5 and 5, a fixed value.
    fromMax = std::max(fromMin, fromMax);
    toMax = std::max(toMin, toMax);
    // Running backward swaps the ranges, not the easing.
    fromVal = forward ? RandomRange(fromMin, fromMax) : RandomRange(toMin, toMax);
    toVal = forward ? RandomRange(toMin, toMax) : RandomRange(fromMin, fromMax);
}

const char* TweenValue::Objection() const {
    return fromVal == toVal ? "Tween distance cannot be 0!" : nullptr;
}

void TweenValue::Apply(float eased) {
    Call(onUpdate, Lerp(fromVal, toVal, eased));
}

void TweenValue::ApplyFinal() {
    // A product, so that a curve which returns to 0 leaves a tween from 0 where it began.
    Call(onUpdate, toVal * easing.Evaluate(1));
}

} // namespace game
