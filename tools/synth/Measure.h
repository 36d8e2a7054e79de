#pragma once

#include <string>
#include <vector>

#include "synth/Signal.h"

namespace tools::synth {

// How loud the loudest fifth of a second sounds, in decibels below full scale. The ear's weighting
// is close to that of LUFS: a full-scale sine at 1 kHz measures -3.
float Loudness(const Channels& channels);

// What a listener would complain of, in words: silence, clipping and clicks. Empty for a sound one.
std::vector<std::string> FindFaults(const Channels& channels, bool loops);

} // namespace tools::synth
