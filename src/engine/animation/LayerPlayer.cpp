/*
 * Runs one layer of a state graph and mixes the current state with those it fades from. Advance
 * tries the exits, plays the step, may try the exits again if the clip ended, and then drops
 * covered states. Blend walks the same list, oldest first, to lay the pose over the offsets. The
 * list is never empty: it starts with state 0, and the clean-up keeps at least the last entry.
 */
#include "engine/animation/LayerPlayer.h"

#include <utility>

#include "engine/animation/Clip.h"

namespace engine {
namespace {

// Takes the short way round, so that fading out of a finished spin does not unwind it.
void FadeTowards(std::span<BoneOffset> offsets, std::span<const BoneOffset> targets, float share) {
    for (size_t i = 0; i < offsets.size(); ++i) {
        BoneOffset gap = targets[i] - offsets[i];
        gap.turn = SignedAngles(gap.turn);
        // Counting back from the target makes a share of 1 land on it exactly.
        offsets[i] = targets[i] - gap * (1 - share);
    }
}

} // namespace

LayerPlayer::LayerPlayer(const StateGraph& graph, float weight)
    : graph(&graph), weight(weight), playing{{&graph.At(0)}} {}

void LayerPlayer::Advance(float seconds, const Parameters& parameters, Outcome& outcome) {
    const bool hasLeft = TryToLeave(parameters, outcome);
    Play(seconds, outcome);

    // A clip that ended inside this step hands the rest of the step to the state after it.
    const float leftOver = std::min(playing.back().SecondsPastEnd(), seconds);
    // At most one transition is taken per step. If a clip ended 0.03 seconds before the end of a
    // 0.1 second step, the next state starts at 0.03. Announce must come before that assignment,
    // since it adds the time itself.
    if (!hasLeft && leftOver >= 0 && TryToLeave(parameters, outcome)) {
        Announce(leftOver, outcome);
        playing.back().seconds = leftOver;
    }

    ForgetCoveredStates();
}

void LayerPlayer::Blend(std::span<BoneOffset> offsets) const {
    if (weight <= 0) {
        return;
    }
    std::vector<BoneOffset> blended(offsets.begin(), offsets.end());
    std::vector<BoneOffset> sampled;
    for (const Playing& each : playing) {
        // Each state is sampled over the layers below, so one without a clip fades towards them.
        sampled.assign(offsets.begin(), offsets.end());
        if (each.state->clip) {
            each.state->clip->Sample(each.ClipTime(), sampled);
        }
        FadeTowards(blended, sampled, each.Presence());
    }
    FadeTowards(offsets, blended, weight);
}

std::string_view LayerPlayer::TransitionName() const {
    return playing.size() > 1 ? playing.back().arrival->name : std::string_view();
}

bool LayerPlayer::TryToLeave(const Parameters& parameters, Outcome& outcome) {
    const bool finished = playing.back().SecondsPastEnd() >= 0;
    for (const StateGraph::Transition& exit : State().exits) {
        if (!exit.condition.Holds(parameters, finished)) {
            continue;
        }
        // The exit lives in the graph and not in this vector, so the reference survives when the
        // vector grows.
        playing.push_back({&graph->At(exit.target), &exit});
        std::ranges::copy(exit.condition.Triggers(), std::back_inserter(outcome.usedTriggers));
        return true;
    }
    return false;
}

void LayerPlayer::Play(float seconds, Outcome& outcome) {
    // This must run before the loop moves the clock on, because the span of events starts at the
    // old time.
    Announce(seconds, outcome);
    Vec3 travel(0);
    float veer = 0;
    for (Playing& each : playing) {
        const Clip* clip = each.state->clip;
        // A clip that does not loop moves the root only while it lasts: with 0.02 seconds left in
        // a step of 0.05, it moves for 0.02.
        const float moving =
            clip && clip->Loops() ? seconds : std::clamp(-each.SecondsPastEnd(), 0.0f, seconds);
        each.seconds += seconds;
        travel = Lerp(travel, clip ? clip->Travel() * moving * each.state->speed : Vec3(0), each.Presence());
        veer = Lerp(veer, clip ? clip->Veer() * moving * each.state->speed : 0, each.Presence());
    }
    outcome.travel += travel * weight;
    outcome.veer += veer * weight;
}

void LayerPlayer::ForgetCoveredStates() {
    auto oldestSeen = playing.end() - 1;
    while (oldestSeen != playing.begin() && oldestSeen->Presence() < 1) {
        --oldestSeen;
    }
    playing.erase(playing.begin(), oldestSeen);
}

// Only the current state speaks: a blow that was cut short must not land while it fades out.
void LayerPlayer::Announce(float seconds, Outcome& outcome) {
    Playing& current = playing.back();
    // The state counts as begun even at weight zero, so its entry events are not sent late when
    // the weight rises.
    const bool begins = !std::exchange(current.begun, true);
    if (weight <= 0) {
        return;
    }
    if (begins) {
        for (const AnimationEvent& event : current.state->entryEvents) {
            outcome.events.push_back(&event);
        }
    }
    if (const Clip* clip = current.state->clip) {
        clip->CollectEvents(begins ? Clip::BEFORE_START : current.ClipTime(),
                            (current.seconds + seconds) * current.state->speed, outcome.events);
    }
}

float LayerPlayer::Playing::Presence() const {
    // With a fade of 0.2, 0.05 seconds give smoothstep(0.25), about 0.16. A fade of zero skips the
    // division.
    return arrival && seconds < arrival->fade ? glm::smoothstep(0.0f, arrival->fade, seconds) : 1;
}

float LayerPlayer::Playing::SecondsPastEnd() const {
    // Negative while the clip still runs. At speed 2, a clip of length 1 is 0.2 seconds past its
    // end after 0.7 seconds. Without a clip the length is zero, so the state counts as finished
    // from the start.
    return (ClipTime() - (state->clip ? state->clip->Length() : 0)) / state->speed;
}

} // namespace engine
