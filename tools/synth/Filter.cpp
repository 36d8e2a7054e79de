/*
 * Splits a signal into low, band and high parts, one sample at a time, and returns the one its
 * kind asks for. `Tune` replaces the coefficients but not the two states, so it can be called
 * between samples.
 */
#include "synth/Filter.h"

#include <algorithm>
#include <cmath>

#include "synth/Signal.h"

namespace tools::synth {

namespace {
constexpr float MIN_CUTOFF = 5;
constexpr float MAX_CUTOFF = 0.47f * SAMPLE_RATE;
constexpr float MIN_RESONANCE = 0.1f;
// Keeps a dying filter out of denormal numbers, which are many times slower.
constexpr float DENORMAL_GUARD = 1e-18f;
} // namespace

Filter::Filter(Kind kind, float cutoff, float resonance) : kind(kind) {
    Tune(cutoff, resonance);
}

void Filter::Tune(float cutoff, float resonance) {
    // The upper limit keeps the angle at 0.47 pi, short of pi / 2, where the tangent has no bound.
    warpedCutoff = std::tan(TAU / 2 * std::clamp(cutoff, MIN_CUTOFF, MAX_CUTOFF) / SAMPLE_RATE);
    damping = 1 / std::max(resonance, MIN_RESONANCE);
    feedbackScale = 1 / (1 + warpedCutoff * (warpedCutoff + damping));
}

float Filter::Process(float input) {
    const float feedback = (damping + warpedCutoff) * bandState + lowState;
    const float high = (input + DENORMAL_GUARD - feedback) * feedbackScale;
    const float band = warpedCutoff * high + bandState;
    const float low = warpedCutoff * band + lowState;
    // `band` holds the old state plus one step of `warpedCutoff * high`; the new state takes that
    // step twice.
    bandState = warpedCutoff * high + band + DENORMAL_GUARD;
    lowState = warpedCutoff * band + low;

    if (kind == Kind::LOW_PASS) {
        return low;
    }
    return kind == Kind::HIGH_PASS ? high : band * damping;
}

} // namespace tools::synth
