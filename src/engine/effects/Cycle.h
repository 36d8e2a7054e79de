#pragma once

#include "engine/data/Fields.h"
#include "engine/scene/Time.h"

namespace engine {

// The clock of a motion that repeats.
class Cycle {
public:
    void Bind(Fields& fields) {
        fields.Required("period", period);
        fields.Optional("phase", phase);
        fields.Optional("unscaled", unscaled);
        fields.Check(period > 0, "period must be above 0");
    }

    // Moves on by this frame's time, and returns the share of the period that has passed.
    float Advance() {
        phase = Repeat(phase + (unscaled ? Time::UnscaledDelta() : Time::Delta()) / period, 1);
        return phase;
    }

private:
    float period = 1;
    float phase = 0;
    bool unscaled = false;
};

} // namespace engine
