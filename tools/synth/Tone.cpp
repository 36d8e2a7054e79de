/*
 * Shapes a layer's raw signal in place through a fixed chain: tremolo and ring, vowels, tube,
 * filters, saturation and reversal, each skipped when not set. The sweeps are read at a sample's
 * time within the signal, whose length stays the same throughout. Reversal comes last and so turns
 * the sweeps round along with the sound. `frequencyScale` moves the vowels, tube and filters, but
 * not the rates of tremolo and ring.
 */
#include "synth/Tone.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/data/Fields.h"

namespace tools::synth {

namespace {

constexpr size_t RETUNE_INTERVAL = 8; // samples
constexpr float TUBE_FEEDBACK = 0.72f;
constexpr float FORMANT_RESONANCE = 6;
// Alternate signs keep neighbouring formants from cancelling between their peaks.
constexpr std::array FORMANT_GAINS = {1.0f, -0.9f, 0.6f};
// The formants of each of Tone::VOWELS.
constexpr float FORMANTS[][FORMANT_GAINS.size()] = {
    {730, 1090, 2440}, {530, 1840, 2480}, {270, 2290, 3010}, {500, 840, 2410}, {300, 750, 2240}};

// The signal's own length is the span over which a spread sweep runs.
float ValueAt(const Sweep& sweep, size_t sample, const Signal& signal) {
    return sweep.At(ToSeconds(sample), ToSeconds(signal.size()));
}

// Multiplies by a wave that swings from 1 down to 1 - depth; a depth of 2 is ring modulation.
void Modulate(Signal& signal, const Wobble& wobble) {
    float phase = 0;
    for (size_t i = 0; i < signal.size(); ++i) {
        signal[i] *= 1 - ValueAt(wobble.depth, i, signal) * (1 - std::cos(TAU * phase)) / 2;
        // Summing up the phase keeps the wave unbroken while the rate changes.
        phase = std::fmod(phase + ValueAt(wobble.rate, i, signal) / SAMPLE_RATE, 1.0f);
    }
}

void RunFilter(Signal& signal, Filter::Kind kind, const Sweep& cutoff, float scale, float resonance) {
    Filter filter(kind, 0);
    for (size_t i = 0; i < signal.size(); ++i) {
        // The cutoff follows its sweep in steps of 8 samples, about 0.18 ms. Sample 0 is one of
        // them, so the cutoff of 0 given above is replaced before any sound passes.
        if (i % RETUNE_INTERVAL == 0) {
            filter.Tune(ValueAt(cutoff, i, signal) * scale, resonance);
        }
        signal[i] = filter.Process(signal[i]);
    }
}

void Speak(Signal& signal, const std::string& vowels, float scale) {
    Signal speech;
    for (size_t formant = 0; formant < FORMANT_GAINS.size(); ++formant) {
        std::vector<float> path;
        for (char vowel : vowels) {
            // Relies on Bind's check that every letter is in VOWELS; for any other, find would
            // give an index far outside the table.
            path.push_back(FORMANTS[Tone::VOWELS.find(vowel)][formant]);
        }
        // Each formant filters its own copy of the input, because bands filtered one after another
        // would remove each other's sound.
        Signal band = signal;
        RunFilter(band, Filter::Kind::BAND_PASS, Sweep::Spread(path), scale, FORMANT_RESONANCE);
        MixInto(speech, band, 0, FORMANT_GAINS[formant]);
    }
    signal = std::move(speech);
}

// A comb filter: the sound as heard through a pipe of that pitch.
void Resonate(Signal& signal, const Sweep& pitch, float scale) {
    for (size_t i = 0; i < signal.size(); ++i) {
        // At 100 Hz the delay is 441 samples. At least 2 are needed so that both samples read
        // below, at most i - 2 and i - 1, are already finished.
        const double delay = std::max(SAMPLE_RATE / (ValueAt(pitch, i, signal) * scale), 2.0f);
        const double position = static_cast<double>(i) - delay;
        if (position < 0) {
            continue;
        }
        const auto before = static_cast<size_t>(position);
        const auto share = static_cast<float>(position - std::floor(position));
        // The delay is seldom a whole number, so the value is blended from two neighbours. They
        // already contain earlier passes, which makes the tube ring on, weaker by 0.72 each time.
        signal[i] += TUBE_FEEDBACK * std::lerp(signal[before], signal[before + 1], share);
    }
}

// Soft clipping by x / sqrt(1 + x²), averaged from each sample to the next to keep aliasing down.
void Saturate(Signal& signal, float drive) {
    // With the peak at 1, the same drive distorts quiet and loud sounds alike.
    Normalise(signal);
    float previous = 0;
    for (float& sample : signal) {
        const float current = sample * drive;
        // The exact mean of the curve between the two values, rearranged so that their difference
        // is no divisor. Equal samples need no special case: 1 and 1 give 2 / 2.83, about 0.71.
        sample =
            (current + previous) / (std::sqrt(1 + current * current) + std::sqrt(1 + previous * previous));
        previous = current;
    }
}

} // namespace

void Tone::Apply(Signal& signal, float frequencyScale) const {
    if (tremolo) {
        Modulate(signal, *tremolo);
    }
    if (ring) {
        Modulate(signal, {.rate = *ring, .depth = 2});
    }
    if (!vowels.empty()) {
        // A throat of 2 halves the formants, so 730 Hz becomes 365.
        Speak(signal, vowels, frequencyScale / throat);
    }
    if (tube) {
        Resonate(signal, *tube, frequencyScale);
    }
    if (highpass) {
        RunFilter(signal, Filter::Kind::HIGH_PASS, *highpass, frequencyScale, Filter::FLAT);
    }
    if (bandpass) {
        RunFilter(signal, Filter::Kind::BAND_PASS, *bandpass, frequencyScale, resonance);
    }
    if (lowpass) {
        // When there is a band-pass it has already used the resonance, so the low-pass stays flat
        // rather than apply it again.
        RunFilter(signal, Filter::Kind::LOW_PASS, *lowpass, frequencyScale,
                  bandpass ? Filter::FLAT : resonance);
    }
    if (drive > 0) {
        Saturate(signal, drive);
    }
    if (reverse) {
        std::ranges::reverse(signal);
    }
}

void Tone::Bind(engine::Fields& fields) {
    fields.Optional("tremolo", tremolo);
    fields.Optional("ring", ring);
    fields.Optional("vowels", vowels);
    fields.Optional("throat", throat);
    fields.Optional("tube", tube);
    fields.Optional("highpass", highpass);
    fields.Optional("bandpass", bandpass);
    fields.Optional("lowpass", lowpass);
    fields.Optional("resonance", resonance);
    fields.Optional("drive", drive);
    fields.Optional("reverse", reverse);
    fields.Check(vowels.find_first_not_of(VOWELS) == std::string::npos, "the vowels are a, e, i, o and u");
    // Apply divides by it.
    fields.Check(throat > 0, "'throat' must be above 0");
}

} // namespace tools::synth
