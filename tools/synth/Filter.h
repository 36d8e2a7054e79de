#pragma once

namespace tools::synth {

// A resonant two-pole filter that stays stable while its cutoff moves quickly.
class Filter {
public:
    enum class Kind { LOW_PASS, BAND_PASS, HIGH_PASS };
    // The resonance at which the response has no bump.
    static constexpr float FLAT = 0.707f;

    Filter(Kind kind, float cutoff, float resonance = FLAT);

    void Tune(float cutoff, float resonance);
    float Process(float input);

private:
    Kind kind;
    float warpedCutoff = 0;
    float damping = 0;
    float feedbackScale = 0;
    float bandState = 0;
    float lowState = 0;
};

} // namespace tools::synth
