/*
 * Measures how loud a finished sound seems and looks for faults in its samples. `FindFaults` asks
 * for the loudness first, so that a silent sound is reported as nothing else, then checks the peak
 * and then each channel for clicks. A loop is tested at its seam, a sound that plays once at its
 * ends and for a sudden cut. Nothing here changes the signal.
 */
#include "synth/Measure.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include <fmt/format.h>

#include "synth/Filter.h"

namespace tools::synth {

namespace {

constexpr float LOUDNESS_WINDOW = 0.2f;
constexpr float BASS_CUTOFF = 60;
constexpr float PRESENCE_CUTOFF = 1500;
constexpr float PRESENCE_POWER = 1.5f; // the ear favours the top by 4 dB
constexpr float CALIBRATION = -0.9f;

constexpr float QUIETEST = -45;
constexpr float CLIPPING = 0.999f;
constexpr float AUDIBLE_STEP = 0.01f;
constexpr float SEAM_WINDOW = 0.005f;
constexpr float SEAM_TOLERANCE = 2;
constexpr float CUT_WINDOW = 0.006f;
constexpr float CUT_LEVEL = 0.3f; // of the peak
constexpr float CUT_DROP = 0.01f;

// Adds to what `power` holds already, so that the channels are averaged when their shares add up
// to 1. `power` must be at least as long as the signal.
void AddWeightedPower(std::vector<double>& power, const Signal& signal, double share) {
    Filter bassCut(Filter::Kind::HIGH_PASS, BASS_CUTOFF);
    Filter presence(Filter::Kind::HIGH_PASS, PRESENCE_CUTOFF);
    for (size_t i = 0; i < signal.size(); ++i) {
        const float whole = bassCut.Process(signal[i]);
        const float top = presence.Process(whole);
        // Well above the presence cutoff `top` is nearly `whole`, so the power counts 1 + 1.5 =
        // 2.5 times, which is the 4 dB.
        power[i] += share * (whole * whole + PRESENCE_POWER * top * top);
    }
}

// A seam clicks when the wave bends more sharply there than anywhere near it.
bool SeamClicks(const Signal& signal) {
    const size_t count = signal.size();
    // How far a sample lies off the line through its neighbours, doubled. Indices wrap round, so
    // `bend(count)` is taken at the first sample, with the last one before it.
    const auto bend = [&](size_t i) {
        return std::abs(signal[(i - 1) % count] - 2 * signal[i % count] + signal[(i + 1) % count]);
    };
    float nearby = 0;
    // Moves away from the seam on both sides. It starts at 1 because the bends at the first and
    // the last sample both reach across the seam; half the loop is the limit, so that the sides do
    // not pass each other.
    for (size_t distance = 1; distance < std::min(ToSamples(SEAM_WINDOW), count / 2); ++distance) {
        nearby = std::max({nearby, bend(count + distance), bend(count - 1 - distance)});
    }
    // With bends of up to 0.02 nearby, the seam may reach 0.04. In a very smooth or quiet stretch
    // the limit is 0.01 instead.
    return bend(count) > std::max(nearby * SEAM_TOLERANCE, AUDIBLE_STEP);
}

bool EndsClick(const Signal& signal) {
    return std::max(std::abs(signal.front()), std::abs(signal.back())) > AUDIBLE_STEP;
}

// The moment at which a loud sound drops to nothing without dying away.
std::optional<float> FindCut(const Signal& signal) {
    const size_t window = ToSamples(CUT_WINDOW);
    // The peak of one window, cut short at the end of the signal; a window that starts beyond the
    // end gives 0.
    const auto levelFrom = [&](size_t start) {
        float level = 0;
        for (size_t i = start; i < std::min(start + window, signal.size()); ++i) {
            level = std::max(level, std::abs(signal[i]));
        }
        return level;
    };
    const float loud = Peak(signal) * CUT_LEVEL;
    for (size_t start = 0; start + 2 * window < signal.size(); start += window / 2) {
        // A mere tick is loud for one window only, and is meant to be short.
        const float level = std::min(levelFrom(start), levelFrom(start + window));
        // Half a window is left out after the two loud ones, so the fall must be over within 3 ms.
        // At a level of 0.5, what follows has to be below 0.005 to count as a cut.
        if (level > loud && levelFrom(start + 2 * window + window / 2) < level * CUT_DROP) {
            return ToSeconds(start + 2 * window);
        }
    }
    return std::nullopt;
}

std::optional<std::string> FindClick(const Signal& signal, bool loops) {
    if (loops) {
        return SeamClicks(signal) ? std::optional<std::string>("clicks at the seam of its loop")
                                  : std::nullopt;
    }
    if (EndsClick(signal)) {
        return "clicks at its start or end; lengthen the attack or the decay";
    }
    if (const std::optional<float> time = FindCut(signal)) {
        return fmt::format("is cut off with a click at {:.2f} s; lengthen the decay", *time);
    }
    return std::nullopt;
}

} // namespace

float Loudness(const Channels& channels) {
    std::vector<double> power(channels.front().size());
    for (const Signal& channel : channels) {
        AddWeightedPower(power, channel, 1.0 / static_cast<double>(channels.size()));
    }

    const size_t window = ToSamples(LOUDNESS_WINDOW);
    double sum = 0;
    double loudest = 0;
    for (size_t i = 0; i < power.size(); ++i) {
        // The sum slides along: each sample comes in and the one a window earlier goes out. A
        // sound shorter than the window is still divided by a whole window, so 0.1 s of a steady
        // tone measures 3 dB less than 0.2 s.
        sum += power[i] - (i >= window ? power[i - window] : 0);
        loudest = std::max(loudest, sum);
    }
    return ToDecibels(static_cast<float>(std::sqrt(loudest / static_cast<double>(window)))) + CALIBRATION;
}

std::vector<std::string> FindFaults(const Channels& channels, bool loops) {
    if (Loudness(channels) < QUIETEST) {
        return {"is silent"};
    }

    std::vector<std::string> faults;
    if (Peak(channels) >= CLIPPING) {
        faults.emplace_back("clips; lower its loudness, or thicken it with drive");
    }
    for (const Signal& channel : channels) {
        if (const std::optional<std::string> click = FindClick(channel, loops)) {
            faults.push_back(*click);
            // One click is enough to report; the other channel would mostly repeat the same words.
            break;
        }
    }
    return faults;
}

} // namespace tools::synth
