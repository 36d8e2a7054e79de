#pragma once

#include "synth/Noise.h"
#include "synth/Signal.h"
#include "synth/Sweep.h"
#include "synth/Wobble.h"

namespace tools::synth {

enum class Wave { SINE, TRIANGLE, SAW, SQUARE, PULSE, NOISE, RUMBLE, CRACKLE, METAL, BELL, GLASS, WOOD };

// What a layer's raw sound is made by: an oscillator, a noise or a struck body.
struct Source {
    struct Fm {
        float ratio = 1;
        Sweep depth;

        void Bind(engine::Fields& fields);
    };

    Wave wave = Wave::SINE;
    Sweep pitch = 1;
    Wobble vibrato; // in semitones
    float roughSemitones = 0;
    Fm fm;
    int unisonVoices = 1;
    float unisonCents = 0;

    void Bind(engine::Fields& fields);

    // `pitchScale` multiplies the pitch; under a score it is the note's frequency.
    Signal Render(float length, float pitchScale, Noise& noise) const;
};

} // namespace tools::synth
