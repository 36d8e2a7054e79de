#pragma once

#include "synth/Layer.h"

namespace tools::synth {

// Everything that decides one sound file.
struct Recipe {
    Layer layer;
    float loudness = -14;
    float tempo = 120;
    double loopSeconds = 0; // 0 for a sound that plays once
    bool stereo = false;
    int seed = 1;

    void Bind(engine::Fields& fields);

    bool Loops() const { return loopSeconds > 0; }
    double SecondsPerStep() const { return 60.0 / tempo / Score::STEPS_PER_BEAT; }
};

} // namespace tools::synth
