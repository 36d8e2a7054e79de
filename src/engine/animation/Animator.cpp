#include "engine/animation/Animator.h"

#include "engine/animation/ClipSet.h"
#include "engine/animation/StateMachine.h"
#include "engine/base/FatalError.h"
#include "engine/data/Fields.h"
#include "engine/scene/Node.h"

namespace engine {

void Animator::Bind(Fields& fields) {
    fields.Required("animator", machine);
    BindRig(fields, machine->clips);
    // Bind also runs on the original of a clone, which must play on.
    if (layers.empty()) {
        Reset();
    }
}

int Animator::Parameter(std::string_view name) const {
    const std::optional<int> parameter = parameters.Find(name);
    if (!parameter) {
        throw FatalError(Describe() + " has no parameter " + std::string(name));
    }
    return *parameter;
}

void Animator::SetTrigger(int parameter) {
    parameters.Set(parameter, Parameters::Kind::TRIGGER, IsLive());
}

void Animator::ResetTrigger(int parameter) {
    parameters.Set(parameter, Parameters::Kind::TRIGGER, false);
}

void Animator::SetBool(int parameter, bool value) {
    parameters.Set(parameter, Parameters::Kind::BOOL, value);
}

void Animator::SetInteger(int parameter, int value) {
    parameters.Set(parameter, Parameters::Kind::INT, value);
}

void Animator::AnimationUpdate() {
    LayerPlayer::Outcome outcome;
    std::vector<BoneOffset> offsets = Bones().RestOffsets();
    for (LayerPlayer& layer : layers) {
        layer.Advance(FrameSeconds(), parameters, outcome);
        layer.Blend(offsets);
    }
    // Only now, so that every layer has seen them.
    for (const int trigger : outcome.usedTriggers) {
        ResetTrigger(trigger);
    }
    // What was asked of a knocked-out body must not be played when it gets up again.
    if (layers.front().State().final) {
        parameters.ClearTriggers();
    }
    Bones().Apply(offsets);
    MoveRoot(outcome.travel, outcome.veer);
    Send(outcome.events);
}

void Animator::Reset() {
    parameters = machine->parameters;
    layers.clear();
    for (const StateMachine::Layer& layer : machine->layers) {
        layers.emplace_back(layer.graph, layer.weight);
    }
}

} // namespace engine
