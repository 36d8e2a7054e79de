#pragma once

#include <span>
#include <vector>

#include "engine/animation/BoneOffset.h"
#include "engine/animation/StateGraph.h"

namespace engine {

// Where one body is in one layer of its state machine: the current state, and those it still fades from.
class LayerPlayer {
public:
    // What a step brings about, for the animator to act on once the body is posed.
    struct Outcome {
        std::vector<const AnimationEvent*> events;
        std::vector<int> usedTriggers;
        Vec3 travel{0};
        float veer = 0;
    };

    LayerPlayer(const StateGraph& graph, float weight);

    void Advance(float seconds, const Parameters& parameters, Outcome& outcome);

    // Lays this layer over `offsets`.
    void Blend(std::span<BoneOffset> offsets) const;

    const StateGraph::State& State() const { return *playing.back().state; }

    // Empty unless a cross-fade is under way.
    std::string_view TransitionName() const;

    float Weight() const { return weight; }
    void SetWeight(float value) { weight = Clamp01(value); }

private:
    struct Playing {
        const StateGraph::State* state = nullptr;
        const StateGraph::Transition* arrival = nullptr;
        float seconds = 0;
        bool begun = false;

        float ClipTime() const { return seconds * state->speed; }
        float Presence() const;
        float SecondsPastEnd() const;
    };

    bool TryToLeave(const Parameters& parameters, Outcome& outcome);
    void Play(float seconds, Outcome& outcome);
    void ForgetCoveredStates();
    void Announce(float seconds, Outcome& outcome);

    const StateGraph* graph;
    float weight;
    std::vector<Playing> playing; // The current state is the last.
};

} // namespace engine
