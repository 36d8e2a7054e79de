#pragma once

#include "synth/Recipe.h"

namespace tools::synth {

// The finished sound of a recipe: performed, closed into a loop or trimmed, brought to its loudness
// and limited. A recipe that asks for more than a limiter can give unheard is left to clip,
// so that `FindFaults` reports it.
Channels Master(const Recipe& recipe);

} // namespace tools::synth
