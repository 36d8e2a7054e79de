#pragma once

#include <memory>
#include <vector>

#include "engine/animation/Parameters.h"
#include "engine/animation/StateGraph.h"

namespace engine {

class Fields;

// The content of an animator file: the clips, the parameters and the states of each layer.
struct StateMachine {
    struct Layer {
        StateGraph graph;
        float weight = 1;
    };

    void Bind(Fields& fields);

    std::shared_ptr<const ClipSet> clips;
    Parameters parameters;
    std::vector<Layer> layers;
};

} // namespace engine
