/*
 * Works out how loud a layer is at each moment and how long it sounds. `Length` and `At` both
 * depend on whether there is a release, and so agree on where the level reaches 0.
 */
#include "synth/Envelope.h"

#include <algorithm>
#include <cmath>

#include "engine/data/Fields.h"

namespace tools::synth {

namespace {

constexpr float FALL_STEEPNESS = 4.5f;

// An exponential fall from 1 that reaches exactly 0 when `share` reaches 1.
float Fall(float share) {
    const float floor = std::exp(-FALL_STEEPNESS);
    // The clamp lets `At` pass any share: below 0 gives 1, above 1 gives 0.
    return (std::exp(-FALL_STEEPNESS * std::clamp(share, 0.0f, 1.0f)) - floor) / (1 - floor);
}

float Rise(float share) {
    return share * share * (3 - 2 * share);
}

} // namespace

float Envelope::Length(float noteLength) const {
    return release > 0 ? noteLength + release : attack + hold + decay;
}

float Envelope::At(float time, float noteLength) const {
    float level = 1;
    if (time < attack) {
        level = Rise(time / attack);
    } else if (decay > 0) {
        // During the hold the share is still negative, so the level stays at 1.
        level = std::lerp(sustain, 1.0f, Fall((time - attack - hold) / decay));
    }
    return release > 0 ? level * Fall((time - noteLength) / release) : level;
}

void Envelope::Bind(engine::Fields& fields) {
    fields.Optional("attack", attack);
    fields.Optional("hold", hold);
    fields.Optional("decay", decay);
    fields.Optional("sustain", sustain);
    fields.Optional("release", release);
    fields.Check(std::min({attack, hold, decay, sustain, release}) >= 0, "an envelope cannot be negative");
    // Without a release the sound ends with its decay, where the level is `sustain` and not 0.
    fields.Check(sustain == 0 || release > 0, "'sustain' needs a 'release'");
}

} // namespace tools::synth
