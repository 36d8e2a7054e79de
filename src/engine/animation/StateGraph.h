#pragma once

#include <string>
#include <vector>

#include "engine/animation/AnimationEvent.h"
#include "engine/animation/Condition.h"

namespace engine {

class Clip;
class ClipSet;

// The states of one layer and the ways between them. The first state is where the layer starts.
class StateGraph {
public:
    struct Transition {
        std::string name; // "AnyState -> punch" or "punch -> idle"
        Condition condition;
        int target = 0;
        float fade = 0;
    };

    struct State {
        std::string name;
        const Clip* clip = nullptr; // Without one, the layers below show through.
        float speed = 1;
        float fade = 0;
        bool final = false;
        std::vector<AnimationEvent> entryEvents;
        std::vector<Transition> exits; // The first whose condition holds is taken.
    };

    StateGraph(const Data& table, const ClipSet& clips, const Parameters& parameters, float defaultFade);

    const State& At(int index) const { return states[index]; }

private:
    int IndexOf(const Data& name) const;
    void AddWayIn(int target, const Data& way, const Parameters& parameters);
    void AddNext(State& state, const Data& name, const Parameters& parameters);

    std::vector<State> states;
};

} // namespace engine
