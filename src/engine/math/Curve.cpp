/*
 * Evaluates a cubic Hermite spline over keys that must come in ascending time. The constructor
 * fills in every slope left out, so evaluation can dereference slopes without a test. Evaluation
 * wraps the time if the curve loops, holds the end values outside the keys and blends within one
 * segment.
 */
#include "engine/math/Curve.h"

#include "engine/math/Math.h"

namespace engine {
namespace {

float Secant(const Curve::Key& from, const Curve::Key& to) {
    return to.time > from.time ? (to.value - from.value) / (to.time - from.time) : 0;
}

} // namespace

Curve::Curve(std::vector<Key> keysInOrder, Wrap wrap) : keys(std::move(keysInOrder)), wrap(wrap) {
    for (size_t i = 0; i < keys.size(); ++i) {
        const float smooth = SmoothSlope(i);
        keys[i].slopeIn = keys[i].slopeIn.value_or(smooth);
        keys[i].slopeOut = keys[i].slopeOut.value_or(smooth);
    }
}

Curve Curve::Linear(std::vector<Key> keysInOrder, Wrap wrap) {
    for (size_t i = 1; i < keysInOrder.size(); ++i) {
        // Equal slopes at both ends of a segment reduce the cubic to a straight line.
        keysInOrder[i - 1].slopeOut = keysInOrder[i].slopeIn = Secant(keysInOrder[i - 1], keysInOrder[i]);
    }
    return Curve(std::move(keysInOrder), wrap);
}

float Curve::SmoothSlope(size_t index) const {
    if (keys.size() < 2) {
        return 0;
    }
    const size_t last = keys.size() - 1;
    const float first = Secant(keys[0], keys[1]);
    const float final = Secant(keys[last - 1], keys[last]);
    // With equal end values the seam of a loop is smoothed like an inner key; otherwise an end key
    // sees its one neighbouring secant on both sides and takes that slope.
    const bool loops = wrap == Wrap::LOOP && keys[0].value == keys[last].value;
    const float before = index > 0 ? Secant(keys[index - 1], keys[index]) : (loops ? final : first);
    const float after = index < last ? Secant(keys[index], keys[index + 1]) : (loops ? first : final);
    // The harmonic mean keeps each segment monotonic; a peak or a plateau gets a level slope.
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

float Curve::Evaluate(float time) const {
    if (keys.empty()) {
        return 0;
    }
    const float start = keys.front().time;
    const float end = keys.back().time;
    if (wrap == Wrap::LOOP && (time < start || time > end)) {
        time = start + Repeat(time - start, end - start);
    }
    // Negated so that a NaN time also ends here and never reaches the search.
    if (!(time > start)) {
        return keys.front().value;
    }
    if (time >= end) {
        return keys.back().value;
    }

    // The time now lies strictly between the ends, so `next` has a key before it and the span is
    // above 0. Of keys that share a time, the last starts the segment, which makes a step.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    const Key& from = *(next - 1);
    const Key& to = *next;
    const float span = to.time - from.time;
    const float t = (time - from.time) / span;
    const float rest = 1 - t;
    return Lerp(from.value, to.value, t * t * (3 - 2 * t)) +
           span * t * rest * (rest * *from.slopeOut - t * *to.slopeIn);
}

} // namespace engine
