/*
 * Renders one channel of a recipe by walking down its tree of layers. `PlayLayer` plays a layer to
 * its score or by its repeats; both lead to `PlayVoice`, which renders a source or returns to
 * `PlayLayer` for the children. Pitch, note length, transposition and seed travel down in a
 * `Setting`, and whoever changes it works on a copy, so nothing leaks back up. The random draws
 * made here come from that seed, which makes a performance repeatable.
 */
#include "synth/Performer.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace tools::synth {

namespace {
constexpr float LOOP_OVERLAP = 0.1f;
constexpr float VOICE_FADE = 0.003f; // ends whatever a filter still rings with
constexpr float DUCK_ATTACK = 0.02f; // of a beat
constexpr float DUCK_RECOVERY = 0.6f;
} // namespace

Performer::Performer(const Recipe& recipe, int channel) : recipe(recipe), channel(channel) {}

Signal Performer::Perform() const {
    Signal signal;
    MixInto(signal, PlayLayer(recipe.layer, {.seed = static_cast<uint32_t>(recipe.seed)}),
            ToSamples(recipe.layer.at));
    return signal;
}

Signal Performer::PlayLayer(const Layer& layer, Setting setting) const {
    // Transpositions are held as ratios, so those of nested layers multiply: 12 semitones within
    // another 12 give 4.
    setting.transposition *= SemitonesToRatio(layer.transpose);
    Signal signal = layer.score ? PlayScore(layer, setting) : PlayRepeats(layer, setting);
    layer.space.Apply(signal, channel);
    if (layer.duck > 0) {
        DuckOnBeats(signal, layer.duck);
    }
    return signal;
}

Signal Performer::PlayScore(const Layer& layer, Setting setting) const {
    // A tune has hundreds of notes but few different ones.
    std::map<std::pair<float, int>, Signal> played;
    Signal signal;
    for (const Score::Note& note : layer.score->Notes()) {
        // Notes of the same pitch and length share one rendering, random variation included. Gain
        // and position are not part of the key, so they are applied in the mixing.
        auto [voice, isNew] = played.try_emplace({note.pitch, note.steps});
        if (isNew) {
            // Replaces the pitch and length of a score further out, while the transposition from
            // outside still applies.
            setting.notePitch = note.pitch;
            setting.noteLength = static_cast<float>(note.steps * recipe.SecondsPerStep());
            voice->second = PlayRepeats(layer, setting);
        }
        MixInto(signal, voice->second, ToSamples(note.step * recipe.SecondsPerStep()), note.gain);
    }
    return signal;
}

Signal Performer::PlayRepeats(const Layer& layer, const Setting& setting) const {
    const Layer::Repeat& repeat = layer.repeat;
    const auto last = static_cast<float>(repeat.count - 1);
    Noise noise(setting.seed);
    Signal signal;
    float time = 0;
    for (int i = 0; i < repeat.count; ++i) {
        const auto turn = static_cast<float>(i);
        Setting varied = setting;
        // Each turn draws three numbers in a fixed order: seed, pitch and time. They are drawn
        // even where `varySemitones` or `scatter` is 0, so setting one of these leaves the other
        // draws as they were.
        varied.seed = noise.NextSeed();
        varied.transposition *=
            SemitonesToRatio(repeat.transpose.At(turn, last) + repeat.varySemitones * noise.Next());
        MixInto(signal, PlayVoice(layer, varied), ToSamples(time), repeat.gain.At(turn, last));
        // With 0.1 s between playings and a scatter of 0.2, the gap lies between 0.08 and 0.12 s.
        time += repeat.every.At(turn, last) * (1 + repeat.scatter * noise.Next());
    }
    return signal;
}

Signal Performer::PlayVoice(const Layer& layer, const Setting& setting) const {
    Signal signal = layer.source ? PlaySource(layer, setting) : PlayChildren(layer, setting);
    layer.tone.Apply(signal, setting.transposition);
    // Joined after the tone is applied, because filtering later would make the two ends differ
    // again.
    if (layer.source && layer.envelope.IsSteady()) {
        JoinEnds(signal);
    }
    FadeOut(signal, VOICE_FADE);
    // With every voice at the same peak, gains mean what they say however much a filter took away.
    // The whole sound is left to mastering, which keeps the balance of left and right.
    if (&layer != &recipe.layer) {
        Normalise(signal);
    }
    return signal;
}

Signal Performer::PlaySource(const Layer& layer, const Setting& setting) const {
    const Envelope& envelope = layer.envelope;
    // Detuned voices start differently in each ear, which spreads them out.
    Noise noise(setting.seed + (layer.source->unisonVoices > 1 ? static_cast<uint32_t>(channel) : 0));
    // `notePitch` is in hertz for a named note, but a plain ratio for a hit or where there is no
    // score.
    const float pitchScale = setting.notePitch * setting.transposition;
    if (envelope.IsSteady()) {
        return layer.source->Render(static_cast<float>(recipe.loopSeconds) + LOOP_OVERLAP, pitchScale, noise);
    }

    Signal signal = layer.source->Render(envelope.Length(setting.noteLength), pitchScale, noise);
    for (size_t i = 0; i < signal.size(); ++i) {
        signal[i] *= envelope.At(ToSeconds(i), setting.noteLength);
    }
    return signal;
}

Signal Performer::PlayChildren(const Layer& layer, Setting setting) const {
    Signal signal;
    for (const Layer& child : layer.layers) {
        // Raised before each child, so that siblings differ: from an inherited 5 the first plays
        // with 6, the second with 7.
        ++setting.seed;
        MixInto(signal, PlayLayer(child, setting), ToSamples(child.at), child.gain * PanGain(child.pan));
    }
    return signal;
}

// Fades in over the stretch on which the overhanging end will be laid, and fades that end out.
void Performer::JoinEnds(Signal& steady) const {
    // The signal must be longer than the loop, which `PlaySource` sees to by adding
    // `LOOP_OVERLAP`.
    const size_t loop = ToSamples(recipe.loopSeconds);
    const size_t overlap = steady.size() - loop;
    for (size_t i = 0; i < overlap; ++i) {
        const float share = static_cast<float>(i) / static_cast<float>(overlap);
        steady[i] *= share;
        // Once `CloseLoop` has laid the end over the start, the two shares add up to 1: a quarter
        // of the way in, 0.25 of the start and 0.75 of the end. The very first sample is then
        // wholly the one that follows the end of the loop.
        steady[loop + i] *= 1 - share;
    }
}

// Makes room for the kick drum.
void Performer::DuckOnBeats(Signal& signal, float depth) const {
    const double beat = recipe.SecondsPerStep() * Score::STEPS_PER_BEAT * SAMPLE_RATE;
    // Beats are counted from the start of this signal, as the layer's `at` is applied only
    // afterwards.
    for (size_t i = 0; i < signal.size(); ++i) {
        const double beats = static_cast<double>(i) / beat;
        const auto share = static_cast<float>(beats - std::floor(beats));
        // The dip grows over the first 2% of a beat and is gone at 60%: it is 0.5 both at 0.01 and
        // at 0.3 of a beat, and deepest, at about 0.97, in between at 0.02.
        const float dip = std::min(share / DUCK_ATTACK, std::max(1 - share / DUCK_RECOVERY, 0.0f));
        signal[i] *= 1 - depth * dip;
    }
}

float Performer::PanGain(float pan) const {
    // The squares of both gains add up to 2, which keeps the power the same: the middle gives 1
    // and 1, the far right 0 and about 1.41. `pan` must lie within -1 and 1, or the root has no
    // value.
    return recipe.stereo ? std::sqrt(1 + (channel == 0 ? -pan : pan)) : 1;
}

} // namespace tools::synth
