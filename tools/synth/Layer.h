#pragma once

#include <optional>
#include <vector>

#include "engine/data/Data.h"
#include "synth/Envelope.h"
#include "synth/Score.h"
#include "synth/Source.h"
#include "synth/Space.h"
#include "synth/Tone.h"

namespace tools::synth {

// One strand of a sound. Its voice comes from a source or from further layers, is coloured,
// is played once, repeatedly or to a score, and is then set in a space.
struct Layer {
    // Each sweep runs from the first playing to the last.
    struct Repeat {
        int count = 1;
        Sweep every = 0.1f;
        Sweep gain = 1;
        Sweep transpose = 0;
        float scatter = 0;
        float varySemitones = 0;

        void Bind(engine::Fields& fields);
    };

    std::optional<Source> source;
    Envelope envelope;
    std::vector<Layer> layers;
    float transpose = 0;
    Tone tone;

    Repeat repeat;
    std::optional<Score> score;
    Space space;
    float duck = 0;

    float at = 0;
    float gain = 1;
    float pan = 0;

    // The score is made from these once the layers around, whose phrases count too, are known.
    engine::Data notes;
    Score::Phrases phrases;
    engine::Data origin;

    void Bind(engine::Fields& fields);
};

} // namespace tools::synth
