/*
 * Reads a whole recipe, then checks its layers and makes their scores. That second step comes
 * last, because it depends on whether the sound loops and on the phrases of the layers further
 * out.
 */
#include "synth/Recipe.h"

#include <stdexcept>

#include "engine/data/Fields.h"

namespace tools::synth {
namespace {

// What a layer's meaning depends on outside itself.
struct Surroundings {
    Score::Phrases phrases;
    bool loops = false;
    bool hasNotes = false;
};

void CheckSource(const Layer& layer, const Surroundings& around) {
    // A steady wave has no length of its own and is rendered for that of the loop.
    if (layer.envelope.IsSteady() && !around.loops) {
        layer.origin.Fail("outside a loop, a wave needs a 'decay' or a 'release'");
    }
    // Without notes the length of a note stays 0, and the release would begin at once.
    if (layer.envelope.release > 0 && !around.hasNotes) {
        layer.origin.Fail("a wave with a 'release' needs 'notes' to say how long it is held");
    }
    const bool isPitched = layer.source->wave != Wave::NOISE && layer.source->wave != Wave::RUMBLE;
    if (isPitched && !around.hasNotes && !layer.origin.Find("pitch")) {
        layer.origin.Fail("this wave needs a 'pitch' or 'notes'");
    }
}

void Complete(Layer& layer, Surroundings around) {
    for (const auto& [name, text] : layer.phrases) {
        // `around` is a copy, so a phrase reaches this layer and its children but not its
        // siblings. An inner phrase replaces an outer one of the same name.
        around.phrases[name] = text;
    }
    if (!layer.notes.IsNothing()) {
        // Set before the source is checked, since the layer's own notes count as well.
        around.hasNotes = true;
        try {
            layer.score.emplace(layer.notes.Text(), around.phrases);
        } catch (const std::invalid_argument& error) {
            layer.notes.Fail(error.what());
        }
    }
    if (layer.source) {
        CheckSource(layer, around);
    }
    for (Layer& child : layer.layers) {
        Complete(child, around);
    }
}

} // namespace

void Recipe::Bind(engine::Fields& fields) {
    layer.Bind(fields);
    fields.Optional("loudness", loudness);
    fields.Optional("stereo", stereo);
    fields.Optional("seed", seed);
    fields.Optional("tempo", tempo);
    fields.Check(tempo > 0, "'tempo' must be above 0");
    if (float seconds = 0; fields.Optional("loop", seconds)) {
        loopSeconds = seconds;
    }
    // Read after 'tempo', on which the length of a step depends. If 'loop' is given too, 'bars'
    // wins.
    if (int bars = 0; fields.Optional("bars", bars)) {
        loopSeconds = bars * Score::STEPS_PER_BAR * SecondsPerStep();
    }
    Complete(layer, {.loops = Loops()});
}

} // namespace tools::synth
