/*
 * Reads a layer and its repeats from the fields of a recipe. Notes and phrases are only stored
 * here; `Complete` makes the score from them afterwards.
 */
#include "synth/Layer.h"

#include "engine/data/Fields.h"

namespace tools::synth {

void Layer::Repeat::Bind(engine::Fields& fields) {
    fields.Required("count", count);
    fields.Optional("every", every);
    fields.Optional("gain", gain);
    fields.Optional("transpose", transpose);
    fields.Optional("scatter", scatter);
    fields.Optional("vary", varySemitones);
}

void Layer::Bind(engine::Fields& fields) {
    // Kept for the checks that follow the reading, which report their errors at this layer and
    // look up its 'pitch'.
    origin = fields.Source();
    fields.Check(fields.Has("wave") != fields.Has("layers"), "a sound needs either a 'wave' or 'layers'");
    // Only a layer with a wave gets a source, and the performer tells the two kinds apart by that.
    if (!fields.Optional("layers", layers)) {
        source.emplace().Bind(fields);
        envelope.Bind(fields);
    }
    fields.Optional("transpose", transpose);
    tone.Bind(fields);

    fields.Optional("repeat", repeat);
    fields.Optional("notes", notes);
    fields.Optional("phrases", phrases);
    space.Bind(fields);
    fields.Optional("duck", duck);

    fields.Optional("at", at);
    fields.Optional("gain", gain);
    fields.Optional("pan", pan);
    fields.Check(std::abs(pan) <= 1, "'pan' goes from -1 (left) to 1 (right)");
}

} // namespace tools::synth
