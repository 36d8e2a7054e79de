#pragma once

#include "engine/data/Fields.h"
#include "synth/Sweep.h"

namespace tools::synth {

// A regular swing of pitch or level.
struct Wobble {
    Sweep rate;
    Sweep depth;

    void Bind(engine::Fields& fields) {
        fields.Required("rate", rate);
        fields.Required("depth", depth);
    }
};

} // namespace tools::synth
