/*
 * Builds the states of one layer from a table, then the exits that lead from state to state. Each
 * entry is read into a WrittenState, which keeps the raw data of its ways until all states exist,
 * because a way may name a state that comes later in the table. The ways are written at the state
 * they lead to, yet stored as exits of the states they leave.
 */
#include "engine/animation/StateGraph.h"

#include "engine/animation/ClipSet.h"
#include "engine/data/Fields.h"
#include "engine/data/Words.h"

namespace engine {
namespace {

struct WrittenState {
    StateGraph::State state;
    Data clip;
    Data on;
    Data next;

    // Speed, fade and 'final' go straight into the state, while clip, 'on' and 'next' stay raw,
    // since they need the clip set or the other states.
    void Bind(Fields& fields) {
        fields.Optional("clip", clip);
        fields.Optional("on", on);
        fields.Optional("next", next);
        fields.Optional("speed", state.speed);
        fields.Optional("fade", state.fade);
        fields.Optional("final", state.final);
        fields.Check(state.speed > 0, "'speed' must be above 0");
        Data enter;
        fields.Optional("enter", enter);
        for (const Data& event : OneOrMany(enter)) {
            state.entryEvents.push_back(Fields::Read<AnimationEvent>(event));
        }
    }
};

struct WrittenWay {
    Data condition;
    Data from;
    Data except;
    std::optional<float> fade;

    void Bind(Fields& fields) {
        fields.Required("if", condition);
        fields.Optional("from", from);
        fields.Optional("except", except);
        fields.Optional("fade", fade);
    }
};

// The set is searched before the word 'none' is considered, so a clip of that name would win.
// Otherwise 'none' gives a null clip, and an unknown name fails.
const Clip* FindClip(const Data& name, const ClipSet& clips) {
    const Clip* clip = clips.Find(name.Text());
    if (!clip && name.Text() != "none") {
        name.Fail("there is no clip '" + name.Text() + "'");
    }
    return clip;
}

} // namespace

StateGraph::StateGraph(const Data& table, const ClipSet& clips, const Parameters& parameters,
                       float defaultFade) {
    std::vector<WrittenState> written;
    for (const Data::Entry& entry : table.Entries()) {
        // The entry's key stands in for a clip that isn't written: a state 'idle' without 'clip'
        // looks for the clip 'idle'.
        WrittenState& each =
            written.emplace_back(WrittenState{State{.name = entry.key, .fade = defaultFade}, KeyOf(entry)});
        Fields::Read(entry.value, each);
        each.state.clip = FindClip(each.clip, clips);
        states.push_back(each.state);
    }
    if (states.empty()) {
        table.Fail("a layer needs a state");
    }
    for (int target = 0; target < std::ssize(states); ++target) {
        for (const Data& way : OneOrMany(written[target].on)) {
            AddWayIn(target, way, parameters);
        }
    }
    // These exits come after those from 'on', and the first that holds is taken, so a way whose
    // condition holds goes ahead of 'next'.
    for (size_t i = 0; i < states.size(); ++i) {
        if (!written[i].next.IsNothing()) {
            AddNext(states[i], written[i].next, parameters);
        }
    }
}

int StateGraph::IndexOf(const Data& name) const {
    const auto found = std::ranges::find(states, name.Text(), &State::name);
    if (found == states.end()) {
        name.Fail("there is no state '" + name.Text() + "'");
    }
    return static_cast<int>(found - states.begin());
}

void StateGraph::AddWayIn(int target, const Data& way, const Parameters& parameters) {
    // A bare text is the condition alone, with no 'from', 'except' or fade.
    const WrittenWay written = way.IsText() ? WrittenWay{way} : Fields::Read<WrittenWay>(way);
    const Condition condition(written.condition, parameters);
    const auto add = [&](State& source, const std::string& sourceName) {
        // The way's own fade wins over the target's, which already fell back to the layer's
        // default: with 0.12, 0.3 and 0.05 for layer, target and way, it is 0.05.
        source.exits.push_back({sourceName + " -> " + states[target].name, condition, target,
                                written.fade.value_or(states[target].fade)});
    };
    // States named in 'from' get the exit even if they are final. Only the search over all states
    // below passes those by.
    if (!written.from.IsNothing()) {
        for (const Data& name : OneOrMany(written.from)) {
            add(states[IndexOf(name)], name.Text());
        }
        return;
    }

    std::vector<bool> barred(states.size());
    for (const Data& name : OneOrMany(written.except)) {
        barred[IndexOf(name)] = true;
    }
    // Without a trigger to use up, a state would start over on every frame.
    barred[target] = barred[target] || condition.Triggers().empty();
    for (size_t i = 0; i < states.size(); ++i) {
        if (!barred[i] && !states[i].final) {
            add(states[i], "AnyState");
        }
    }
}

void StateGraph::AddNext(State& state, const Data& name, const Parameters& parameters) {
    const int target = IndexOf(name);
    const Condition finished(Data::MakeText("finished", name.GetPlace()), parameters);
    state.exits.push_back({state.name + " -> " + name.Text(), finished, target, states[target].fade});
}

} // namespace engine
