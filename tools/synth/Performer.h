#pragma once

#include "synth/Recipe.h"

namespace tools::synth {

// Plays one channel of a recipe, at no particular level; `Master` finishes it.
class Performer {
public:
    Performer(const Recipe& recipe, int channel);

    Signal Perform() const;

private:
    // What a layer inherits from the layers around it.
    struct Setting {
        float notePitch = 1;
        float noteLength = 0;
        float transposition = 1;
        // Handed down rather than drawn in turn, so that editing one layer changes no other.
        uint32_t seed = 0;
    };

    Signal PlayLayer(const Layer& layer, Setting setting) const;
    Signal PlayScore(const Layer& layer, Setting setting) const;
    Signal PlayRepeats(const Layer& layer, const Setting& setting) const;
    Signal PlayVoice(const Layer& layer, const Setting& setting) const;
    Signal PlaySource(const Layer& layer, const Setting& setting) const;
    Signal PlayChildren(const Layer& layer, Setting setting) const;
    void JoinEnds(Signal& steady) const;
    void DuckOnBeats(Signal& signal, float depth) const;
    float PanGain(float pan) const;

    const Recipe& recipe;
    int channel;
};

} // namespace tools::synth
