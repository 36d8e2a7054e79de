#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/animation/LayerPlayer.h"
#include "engine/animation/Parameters.h"
#include "engine/animation/Rig.h"

namespace engine {

struct StateMachine;

// Runs a state machine of clips on the nodes below it, between the updates and the late updates.
// Disabling or hiding it takes it back to its first states, with its parameters cleared.
class Animator : public Rig {
public:
    void Bind(Fields& fields) override;

    // A parameter is addressed by its position in the file's list, so an enumeration in that order will do.
    int ParameterCount() const { return parameters.Count(); }
    int Parameter(std::string_view name) const;

    // A trigger stays set until a transition uses it. A hidden or disabled animator ignores triggers.
    void SetTrigger(int parameter);
    void ResetTrigger(int parameter);
    void SetBool(int parameter, bool value);
    void SetInteger(int parameter, int value);

    void SetLayerWeight(int layer, float weight) { layers.at(layer).SetWeight(weight); }

    // From the first frame of a cross-fade on, the state is the one faded to.
    std::string_view StateName(int layer = 0) const { return layers.at(layer).State().name; }

    // Such as "AnyState -> Punched", while its cross-fade lasts; otherwise empty.
    std::string_view TransitionName(int layer = 0) const { return layers.at(layer).TransitionName(); }

private:
    void OnDisable() override { Reset(); }
    void AnimationUpdate() override;

    void Reset();

    std::shared_ptr<const StateMachine> machine;
    Parameters parameters;
    std::vector<LayerPlayer> layers;
};

} // namespace engine
