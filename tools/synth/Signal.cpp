/*
 * Arithmetic on sample buffers: conversions between units of time, level and pitch, and scaling,
 * mixing and fading in place. The functions keep no state. Silence has a floor because neither a
 * logarithm nor a division by the peak can take 0.
 */
#include "synth/Signal.h"

#include <algorithm>
#include <cmath>

namespace tools::synth {

namespace {
constexpr float SILENCE = 1e-9f;
}

// Negative times count as 0, because the result is unsigned.
size_t ToSamples(double seconds) {
    return static_cast<size_t>(std::llround(std::max(seconds, 0.0) * SAMPLE_RATE));
}

float ToSeconds(size_t samples) {
    return static_cast<float>(samples) / SAMPLE_RATE;
}

float ToGain(float decibels) {
    return std::pow(10.0f, decibels / 20);
}

float ToDecibels(float gain) {
    return 20 * std::log10(std::max(gain, SILENCE));
}

float SemitonesToRatio(float semitones) {
    return std::exp2(semitones / 12);
}

float Peak(const Signal& signal) {
    float peak = 0;
    for (float sample : signal) {
        peak = std::max(peak, std::abs(sample));
    }
    return peak;
}

float Peak(const Channels& channels) {
    float peak = 0;
    for (const Signal& channel : channels) {
        peak = std::max(peak, Peak(channel));
    }
    return peak;
}

void Amplify(Signal& signal, float gain) {
    for (float& sample : signal) {
        sample *= gain;
    }
}

void Normalise(Signal& signal) {
    const float peak = Peak(signal);
    if (peak > SILENCE) {
        Amplify(signal, 1 / peak);
    }
}

void MixInto(Signal& target, const Signal& source, size_t offset, float gain) {
    // The larger of the two sizes, so that a source that ends inside the target does not cut it
    // short.
    target.resize(std::max(target.size(), offset + source.size()));
    for (size_t i = 0; i < source.size(); ++i) {
        target[offset + i] += source[i] * gain;
    }
}

void FadeOut(Signal& signal, float seconds) {
    const size_t count = std::min(ToSamples(seconds), signal.size());
    for (size_t i = 0; i < count; ++i) {
        // The last sample becomes 0. With a count of 4, the last four are scaled by 0.75, 0.5,
        // 0.25 and 0.
        signal[signal.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(count);
    }
}

} // namespace tools::synth
