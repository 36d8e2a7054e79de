/*
 * Reads a whole animator: the clips and parameters that all layers share, then one graph for each
 * layer. The main 'states' become the first layer, and those under 'layers' follow in their
 * written order.
 */
#include "engine/animation/StateMachine.h"

#include "engine/animation/ClipSet.h"
#include "engine/data/Fields.h"

namespace engine {
namespace {

constexpr float DEFAULT_FADE = 0.12f;

struct WrittenLayer {
    Data states;
    float weight = 1;

    void Bind(Fields& fields) {
        fields.Required("states", states);
        fields.Optional("weight", weight);
    }
};

} // namespace

void StateMachine::Bind(Fields& fields) {
    Data declarations;
    Data states;
    std::vector<WrittenLayer> upperLayers;
    float fade = DEFAULT_FADE;
    fields.Required("clips", clips);
    fields.Optional("parameters", declarations);
    fields.Optional("fade", fade);
    fields.Required("states", states);
    fields.Optional("layers", upperLayers);

    // Parameters are declared before any graph is built, because the graphs make their conditions
    // from them.
    for (const Data& declaration : declarations.Items()) {
        parameters.Declare(declaration);
    }
    // The first layer keeps the default weight of 1.
    layers.push_back({StateGraph(states, *clips, parameters, fade)});
    for (const WrittenLayer& layer : upperLayers) {
        layers.push_back({StateGraph(layer.states, *clips, parameters, fade), layer.weight});
    }
}

} // namespace engine
