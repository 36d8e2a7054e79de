#pragma once

#include <vector>

#include "engine/animation/AnimationEvent.h"
#include "engine/animation/Pose.h"

namespace engine {

// How a bone gets from the key before to this one.
enum class Ease { FLOW, SMOOTH, LINEAR, IN, OUT, BACK, BOUNCE, STEP };

// A clip as its author wrote it, with bones still known by name. Clip is the form that plays.
struct ClipScript {
    struct Key {
        float time = 0;
        Ease ease = Ease::FLOW;
        Pose pose;
    };

    // A pose that swings to and fro on top of the keys.
    struct Sway {
        float cycles = 1;
        float phase = 0;
        float from = 0;
        float to = 0;
        Pose pose;
    };

    struct TimedEvent {
        float time = 0;
        AnimationEvent event;
    };

    using Book = std::map<std::string, ClipScript>;

    static ClipScript Read(const Data& data, const Pose::Book& poses, const Book& clips);

    float length = 0;
    bool loop = false;
    Vec3 travel{0};
    float veer = 0;
    std::vector<Key> keys;
    std::vector<Sway> sways;
    std::vector<TimedEvent> events;
};

} // namespace engine
