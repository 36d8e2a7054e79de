#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "synth/Filter.h"
#include "synth/Signal.h"
#include "synth/Sweep.h"
#include "synth/Wobble.h"

namespace tools::synth {

// The colouring of a layer, applied in the order of the fields.
struct Tone {
    static constexpr std::string_view VOWELS = "aeiou";

    std::optional<Wobble> tremolo;
    std::optional<Sweep> ring;
    std::string vowels;
    float throat = 1;
    std::optional<Sweep> tube;
    std::optional<Sweep> highpass;
    std::optional<Sweep> bandpass;
    std::optional<Sweep> lowpass;
    float resonance = Filter::FLAT;
    float drive = 0;
    bool reverse = false;

    void Bind(engine::Fields& fields);

    // `frequencyScale` moves every filter, so that a transposed sound keeps its character.
    void Apply(Signal& signal, float frequencyScale) const;
};

} // namespace tools::synth
