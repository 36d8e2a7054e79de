#pragma once

#include "synth/Signal.h"

namespace engine {
class Fields;
}

namespace tools::synth {

// The surroundings of a layer: echoes, then a room. Both lengthen the signal by their tail.
struct Space {
    float echoDelay = 0;
    float echoGain = 0;
    float reverbMix = 0;
    float reverbSeconds = 0;

    void Bind(engine::Fields& fields);

    // Each channel gets a slightly different room, which is what makes it wide.
    void Apply(Signal& signal, int channel) const;
};

} // namespace tools::synth
