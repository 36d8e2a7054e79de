#pragma once

#include <algorithm>
#include <cmath>
#include <span>

// What tests measure in a stretch of sound.

namespace engine {

inline float PeakOf(std::span<const float> samples) {
    const auto [lowest, highest] = std::ranges::minmax(samples);
    return std::max(-lowest, highest);
}

// In hertz, for a plain tone.
inline float FrequencyOf(std::span<const float> samples, int sampleRate) {
    int rises = 0;
    for (size_t i = 1; i < samples.size(); ++i) {
        rises += samples[i - 1] < 0 && samples[i] >= 0;
    }
    return static_cast<float>(rises * sampleRate) / static_cast<float>(samples.size());
}

} // namespace engine
