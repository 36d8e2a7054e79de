/*
 * Renders the channels of a recipe and finishes them. Each channel is first freed of its lowest
 * frequencies and, in a loop, folded to length by itself. From then on the channels are treated
 * together, with one length, one gain and one limiter, which keeps their balance.
 */
#include "synth/Master.h"

#include <algorithm>
#include <cmath>

#include "synth/Measure.h"
#include "synth/Performer.h"

namespace tools::synth {

namespace {

constexpr float SUBSONIC_CUTOFF = 22;
constexpr float SETTLING_TIME = 0.1f;
constexpr float TAIL_DECIBELS = -54; // below the peak
constexpr float TAIL_FADE = 0.02f;
constexpr float HEAD_FADE = 0.0003f;
constexpr float SILENT_PEAK = 1e-6f;
constexpr float CEILING = 0.89f;             // -1 dB
constexpr float LOWEST_LIMITER_GAIN = 0.45f; // -7 dB
constexpr float LIMITER_ATTACK = 0.003f;
constexpr float LIMITER_RELEASE = 0.05f;

void RemoveSubsonics(Signal& signal) {
    // Gives the filter room to ring out. `CloseLoop` folds this stretch into the beginning, and
    // `Trim` cuts it where it is too faint.
    signal.resize(signal.size() + ToSamples(SETTLING_TIME));
    Filter filter(Filter::Kind::HIGH_PASS, SUBSONIC_CUTOFF);
    for (float& sample : signal) {
        sample = filter.Process(sample);
    }
}

// Whatever rings on past the end is heard over the beginning, as it would be the second time round.
void CloseLoop(Signal& signal, size_t length) {
    for (size_t i = length; i < signal.size(); ++i) {
        signal[i % length] += signal[i];
    }
    signal.resize(length);
}

void Trim(Channels& channels) {
    // -54 dB is a factor of about 0.002: with a peak of 0.5, the sound ends at its last sample
    // above 0.001.
    const float audible = Peak(channels) * ToGain(TAIL_DECIBELS);
    size_t length = 0;
    for (const Signal& channel : channels) {
        const auto last = std::find_if(channel.rbegin(), channel.rend(),
                                       [&](float sample) { return std::abs(sample) > audible; });
        // The distance counts the samples up to and including the last audible one, or 0 if there
        // is none. The longest channel decides for all.
        length = std::max(length, static_cast<size_t>(channel.rend() - last));
    }
    const size_t head = ToSamples(HEAD_FADE);
    for (Signal& channel : channels) {
        channel.resize(length + ToSamples(TAIL_FADE));
        FadeOut(channel, TAIL_FADE);
        // Stays in range even if `length` is 0, since the tail just added is longer than the head.
        for (size_t i = 0; i < head; ++i) {
            channel[i] *= static_cast<float>(i) / static_cast<float>(head);
        }
    }
}

// Lets each dip in gain recover over `seconds`, in the direction of the iterators.
template <typename Iterator>
void SpreadDips(Iterator begin, Iterator end, float seconds, bool loops) {
    // The share of the missing gain that is won back with each sample. After `seconds` about 63%
    // is back: a dip to 0.5 has risen to about 0.82.
    const float recovery = 1 / (seconds * SAMPLE_RATE);
    float gain = 1;
    // A loop is gone round twice, so that a dip near its end goes on recovering over its
    // beginning.
    for (int lap = 0; lap < (loops ? 2 : 1); ++lap) {
        for (Iterator wanted = begin; wanted != end; ++wanted) {
            gain = std::min(*wanted, gain + (1 - gain) * recovery);
            *wanted = gain;
        }
    }
}

void Limit(Channels& channels, bool loops) {
    Signal gains(channels.front().size(), 1);
    for (const Signal& channel : channels) {
        for (size_t i = 0; i < gains.size(); ++i) {
            // 1 up to the ceiling, and beyond it the gain that brings the sample back there: 0.5
            // for a sample of 1.78. Samples above about 1.98 would need less than the lowest gain
            // allowed and stay over the ceiling.
            const float fitting = CEILING / std::max(std::abs(channel[i]), CEILING);
            gains[i] = std::min(gains[i], std::max(fitting, LOWEST_LIMITER_GAIN));
        }
    }
    SpreadDips(gains.begin(), gains.end(), LIMITER_RELEASE, loops);
    // Run backwards, the recovery becomes an attack: the gain starts to sink before the peak
    // arrives. Neither pass ever raises a gain above the one wanted.
    SpreadDips(gains.rbegin(), gains.rend(), LIMITER_ATTACK, loops);
    for (Signal& channel : channels) {
        std::ranges::transform(channel, gains, channel.begin(), std::multiplies());
    }
}

Channels Amplified(Channels channels, float decibels, bool loops) {
    for (Signal& channel : channels) {
        Amplify(channel, ToGain(decibels));
    }
    Limit(channels, loops);
    return channels;
}

} // namespace

Channels Master(const Recipe& recipe) {
    Channels channels;
    for (int channel = 0; channel < (recipe.stereo ? 2 : 1); ++channel) {
        Signal& signal = channels.emplace_back(Performer(recipe, channel).Perform());
        RemoveSubsonics(signal);
        if (recipe.Loops()) {
            CloseLoop(signal, ToSamples(recipe.loopSeconds));
        }
    }
    if (!recipe.Loops()) {
        Trim(channels);
    }
    // No gain could bring silence to a loudness.
    if (Peak(channels) < SILENT_PEAK) {
        return channels;
    }

    // Limiting takes some loudness away again, which a second try makes up for.
    float decibels = recipe.loudness - Loudness(channels);
    // If the first try lands at -15.5 for a wanted -14, 1.5 dB are added. Both tries start from
    // the channels as they were before any gain, so limiting is not applied twice.
    decibels += recipe.loudness - Loudness(Amplified(channels, decibels, recipe.Loops()));
    return Amplified(std::move(channels), decibels, recipe.Loops());
}

} // namespace tools::synth
