#pragma once

#include <cstddef>
#include <numbers>
#include <vector>

namespace tools::synth {

constexpr int SAMPLE_RATE = 44100;
constexpr float TAU = 2 * std::numbers::pi_v<float>;

// One channel of sound. Full scale is -1 to 1.
using Signal = std::vector<float>;
// A whole sound: one signal, or left and right of equal length.
using Channels = std::vector<Signal>;

size_t ToSamples(double seconds);
float ToSeconds(size_t samples);
float ToGain(float decibels);
float ToDecibels(float gain);
float SemitonesToRatio(float semitones);

float Peak(const Signal& signal);
float Peak(const Channels& channels);
void Amplify(Signal& signal, float gain);
// Scales to a peak of 1. Silence stays silence.
void Normalise(Signal& signal);
// Adds `source` from sample `offset` on, lengthening `target` as needed.
void MixInto(Signal& target, const Signal& source, size_t offset = 0, float gain = 1);
void FadeOut(Signal& signal, float seconds);

} // namespace tools::synth
