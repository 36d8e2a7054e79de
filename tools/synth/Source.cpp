/*
 * Makes the raw sound of a layer sample by sample. Render handles plain noises directly; for the
 * other waves, TracePitch first turns pitch, vibrato and roughness into a track of cycles per
 * sample, which then drives the crackle, the struck bodies or the oscillators. Random values come
 * from one Noise passed by reference through these steps, so adding or reordering draws changes
 * the sounds made after them.
 */
#include "synth/Source.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "engine/data/Fields.h"
#include "synth/Filter.h"

namespace tools::synth {

namespace {

constexpr float MAX_STEP = 0.45f; // cycles per sample; anything higher would alias
constexpr float PULSE_WIDTH = 0.2f;
constexpr float ROUGHNESS_RATE = 45;
constexpr float RUMBLE_CUTOFF = 180;
// Per sample, so a burst falls to half its level in about 27 samples.
constexpr float CRACKLE_RETENTION = 0.975f;
constexpr float MODE_DAMPING = 1.1f;

// One way in which a struck body rings, relative to its lowest.
struct Mode {
    float ratio;
    float gain;
};

constexpr Mode METAL_MODES[] = {{1, 1},        {1.47f, 0.8f}, {1.52f, 0.6f}, {2.09f, 0.9f}, {2.56f, 0.7f},
                                {3.11f, 0.8f}, {3.19f, 0.5f}, {4.07f, 0.6f}, {4.83f, 0.6f}, {5.93f, 0.5f},
                                {7.21f, 0.4f}, {8.64f, 0.4f}, {10.3f, 0.3f}, {12.9f, 0.25f}};
constexpr Mode BELL_MODES[] = {{1, 1},        {1.003f, 0.4f}, {2, 0.5f},      {2.008f, 0.2f},
                               {3.01f, 0.3f}, {4.17f, 0.22f}, {5.43f, 0.15f}, {6.8f, 0.1f}};
constexpr Mode GLASS_MODES[] = {{1, 1}, {1.006f, 0.5f}, {2.32f, 0.7f}, {4.25f, 0.45f}, {6.63f, 0.3f}};
constexpr Mode WOOD_MODES[] = {{1, 1}, {1.83f, 0.45f}, {2.76f, 0.6f}, {5.4f, 0.35f}, {8.93f, 0.2f}};

// Cycles per sample, for each sample.
using Steps = std::vector<float>;

float Wrap(float phase) {
    return phase - std::floor(phase);
}

// Rounds off the jump at phase 0, which would otherwise alias.
float JumpCorrection(float phase, float step) {
    // Just after the jump. At phase 0 the correction is -1, which lifts Saw from -1 to 0; just
    // before phase 1 it nears 1, which lowers Saw from 1 to 0, so both sides meet. A step of 0
    // enters neither branch and is never a divisor.
    if (phase < step) {
        return -(1 - phase / step) * (1 - phase / step);
    }
    if (phase > 1 - step) {
        return (1 + (phase - 1) / step) * (1 + (phase - 1) / step);
    }
    return 0;
}

float Saw(float phase, float step) {
    return 2 * phase - 1 - JumpCorrection(phase, step);
}

float Shape(Wave wave, float phase, float step) {
    switch (wave) {
    case Wave::TRIANGLE:
        // Starts at 0 and rises, as the sine does: phases 0, 0.25 and 0.75 give 0, 1 and -1. It
        // has no jump, so it needs no correction.
        return 1 - 4 * std::abs(Wrap(phase + 0.25f) - 0.5f);
    case Wave::SAW:
        return Saw(Wrap(phase + 0.5f), step);
    case Wave::SQUARE:
        // The ramps of two saws half a cycle apart cancel and leave two levels: phase 0.25 gives
        // 0.5 + 0.5 = 1, and phase 0.75 gives -0.5 - 0.5 = -1.
        return Saw(Wrap(phase + 0.5f), step) - Saw(phase, step);
    case Wave::PULSE:
        // As for the square, but with a smaller offset: 0.4 for four fifths of the cycle and -1.6
        // for the rest, which averages 0.
        return Saw(Wrap(phase + PULSE_WIDTH), step) - Saw(phase, step);
    default:
        return std::sin(TAU * phase);
    }
}

// A slow random wander, as of a throat that cannot hold its pitch.
Signal Wander(size_t count, Noise& noise) {
    Filter smooth(Filter::Kind::LOW_PASS, ROUGHNESS_RATE);
    Signal wander(count);
    for (float& sample : wander) {
        sample = smooth.Process(noise.Next());
    }
    // Filtering lowers the level by an amount that varies. A peak of 1 makes `roughSemitones` the
    // furthest that the pitch strays.
    Normalise(wander);
    return wander;
}

// Gives the pitch at each sample as cycles per sample: 441 Hz at 44100 samples a second is a step
// of 0.01.
Steps TracePitch(const Source& source, float length, float pitchScale, Noise& noise) {
    Steps steps(ToSamples(length));
    const Signal wander = source.roughSemitones > 0 ? Wander(steps.size(), noise) : Signal(steps.size());
    float vibratoPhase = 0;
    for (size_t i = 0; i < steps.size(); ++i) {
        const float time = ToSeconds(i);
        // The phase is summed up step by step rather than taken as rate times time, so a sweep of
        // the rate does not make it leap.
        vibratoPhase = Wrap(vibratoPhase + source.vibrato.rate.At(time, length) / SAMPLE_RATE);
        const float vibrato = source.vibrato.depth.At(time, length) * std::sin(TAU * vibratoPhase);
        const float bend = SemitonesToRatio(vibrato + wander[i] * source.roughSemitones);
        steps[i] = source.pitch.At(time, length) * pitchScale * bend / SAMPLE_RATE;
    }
    return steps;
}

// Adds one voice to what `signal` already holds, starting at `phase`.
void AddOscillator(Signal& signal, const Source& source, const Steps& steps, float detune, float phase) {
    const float length = ToSeconds(steps.size());
    float modulatorPhase = 0;
    for (size_t i = 0; i < steps.size(); ++i) {
        // Limited after detuning, to 19845 Hz. A step below 0.5 also keeps the two zones of
        // JumpCorrection apart.
        const float step = std::min(steps[i] * detune, MAX_STEP);
        const float depth = source.fm.depth.At(ToSeconds(i), length);
        // Shifts the phase and leaves the step alone. The depth is in radians: 2 moves the phase
        // by up to 2 / TAU, or about 0.32 of a cycle.
        const float modulation = depth == 0 ? 0 : depth * std::sin(TAU * modulatorPhase) / TAU;
        signal[i] += Shape(source.wave, Wrap(phase + modulation), step);
        phase = Wrap(phase + step);
        modulatorPhase = Wrap(modulatorPhase + step * source.fm.ratio);
    }
}

Signal Oscillate(const Source& source, const Steps& steps, Noise& noise) {
    Signal signal(steps.size());
    // A single voice must not reach the loop below, which divides by the number of voices less 1.
    if (source.unisonVoices < 2) {
        AddOscillator(signal, source, steps, 1, 0);
        return signal;
    }
    for (int voice = 0; voice < source.unisonVoices; ++voice) {
        // Runs from -1 to 1. Three voices at 20 cents are detuned by -20, 0 and 20 cents.
        const float place = 2 * static_cast<float>(voice) / static_cast<float>(source.unisonVoices - 1) - 1;
        const float detune = SemitonesToRatio(place * source.unisonCents / 100);
        // Scattered starting phases keep the voices from beginning in step as one loud peak. Their
        // sum is not scaled down, so more voices can be louder.
        AddOscillator(signal, source, steps, detune, Wrap(noise.Next()));
    }
    return signal;
}

// Higher modes die sooner, which is what makes a strike bright and its tail mellow.
Signal Strike(std::span<const Mode> modes, const Steps& steps, Noise& noise) {
    Signal signal(steps.size());
    for (const Mode& mode : modes) {
        // Set so that the fall over the whole sound depends on the ratio and not on the length:
        // the lowest mode keeps its level here, and one at ratio 2 ends at exp(-1.1), about a
        // third.
        const float retention = std::exp(-MODE_DAMPING * (mode.ratio - 1) / static_cast<float>(steps.size()));
        float gain = std::copysign(mode.gain, noise.Next());
        float phase = 0;
        for (size_t i = 0; i < steps.size(); ++i) {
            const float step = steps[i] * mode.ratio;
            // A mode that is too high is left out, since limiting its step would sound a wrong
            // pitch. Its phase runs on, so it can come in when the pitch falls.
            if (step < MAX_STEP) {
                signal[i] += gain * std::sin(TAU * phase);
            }
            phase = Wrap(phase + step);
            gain *= retention;
        }
    }
    return signal;
}

Signal Hiss(size_t count, Noise& noise) {
    Signal signal(count);
    for (float& sample : signal) {
        sample = noise.Next();
    }
    return signal;
}

// Noise that falls by 6 dB an octave, so that a filter sweep over it still finds some top.
Signal Rumble(size_t count, Noise& noise) {
    Signal signal = Hiss(count, noise);
    float level = 0;
    for (float& sample : signal) {
        // A one-pole low-pass: the level moves about 2.6% of the way to each new sample.
        level += (sample - level) * (TAU * RUMBLE_CUTOFF / SAMPLE_RATE);
        sample = level;
    }
    return signal;
}

// Tiny bursts at random moments; the pitch is their number per second.
Signal Crackle(const Steps& steps, Noise& noise) {
    Signal signal = Hiss(steps.size(), noise);
    // Starting at full level, the sound opens with a burst.
    float level = 1;
    for (size_t i = 0; i < steps.size(); ++i) {
        if (std::abs(noise.Next()) < steps[i]) {
            // A weak burst does not cut short a louder one that is still dying away.
            level = std::max(level, std::abs(noise.Next()));
        }
        signal[i] *= level;
        // The floor keeps the level out of the denormal numbers, which are slow on many
        // processors.
        level = std::max(level * CRACKLE_RETENTION, 1e-6f);
    }
    return signal;
}

} // namespace

Signal Source::Render(float length, float pitchScale, Noise& noise) const {
    // The two plain noises return before the pitch is traced, so pitch, vibrato and roughness have
    // no effect on them.
    if (wave == Wave::NOISE) {
        return Hiss(ToSamples(length), noise);
    }
    if (wave == Wave::RUMBLE) {
        return Rumble(ToSamples(length), noise);
    }

    const Steps steps = TracePitch(*this, length, pitchScale, noise);
    switch (wave) {
    case Wave::CRACKLE:
        return Crackle(steps, noise);
    case Wave::METAL:
        return Strike(METAL_MODES, steps, noise);
    case Wave::BELL:
        return Strike(BELL_MODES, steps, noise);
    case Wave::GLASS:
        return Strike(GLASS_MODES, steps, noise);
    case Wave::WOOD:
        return Strike(WOOD_MODES, steps, noise);
    default:
        return Oscillate(*this, steps, noise);
    }
}

void Source::Bind(engine::Fields& fields) {
    fields.Required("wave", wave);
    fields.Optional("pitch", pitch);
    fields.Optional("vibrato", vibrato);
    fields.Optional("rough", roughSemitones);
    fields.Optional("fm", fm);
    if (engine::Vec2 unison; fields.Optional("unison", unison)) {
        // Drops any fraction: 3.9 gives 3 voices.
        unisonVoices = static_cast<int>(unison.x);
        unisonCents = unison.y;
    }
}

void Source::Fm::Bind(engine::Fields& fields) {
    fields.Required("ratio", ratio);
    fields.Required("depth", depth);
}

} // namespace tools::synth
