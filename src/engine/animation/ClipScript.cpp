/*
 * Reads a clip from content into a script whose keys and events are in order of time. Read either
 * mirrors a clip already in the book or builds a new one: keys first, then the length they lead
 * to, then the sways and events that depend on that length. Written holds those parts as raw data
 * until the poses and the length are at hand.
 */
#include "engine/animation/ClipScript.h"

#include <algorithm>

#include "engine/data/Fields.h"
#include "engine/data/Words.h"

namespace engine {
namespace {

struct Written {
    Data mirror;
    Data keys;
    Data sway;
    Data events;
    float length = 0;
    bool loop = false;
    Vec3 travel{0};
    float veer = 0;

    void Bind(Fields& fields) {
        // Everything comes from the mirrored clip, so the other fields are not even asked for.
        if (fields.Optional("mirror", mirror)) {
            return;
        }
        fields.Optional("keys", keys);
        fields.Optional("sway", sway);
        fields.Optional("events", events);
        fields.Optional("length", length);
        fields.Optional("loop", loop);
        fields.Optional("travel", travel);
        fields.Optional("veer", veer);
    }
};

// Lets an entry carry settings of its own beside its pose; one that is not a map gets the
// fallback.
template <class T>
T OwnValue(const Data& data, std::string_view key, T fallback) {
    const Data* value = data.IsMap() ? data.Find(key) : nullptr;
    return value ? Fields::Read<T>(*value) : fallback;
}

// Works on a copy, so the clip in the book stays as it is. Sideways travel and yaw change sign;
// times, events and looping are kept.
ClipScript Mirrored(ClipScript clip) {
    for (ClipScript::Key& key : clip.keys) {
        key.pose = key.pose.Mirrored();
    }
    for (ClipScript::Sway& sway : clip.sways) {
        sway.pose = sway.pose.Mirrored();
    }
    clip.travel.x = -clip.travel.x;
    clip.veer = -clip.veer;
    return clip;
}

std::vector<ClipScript::Key> ReadKeys(const Data& data, const Pose::Book& poses) {
    std::vector<ClipScript::Key> keys;
    for (const Data::Entry& entry : data.Entries()) {
        const auto time = Fields::Read<float>(KeyOf(entry));
        // Strictly rising times also mean that no stretch lasts 0 seconds, and Clip divides by
        // that duration.
        if (keys.empty() ? time != 0 : time <= keys.back().time) {
            entry.value.Fail("keys must start at 0 and be in order of time");
        }
        keys.push_back(
            {time, OwnValue(entry.value, "ease", Ease::FLOW), Pose::Read(entry.value, poses, {"ease"})});
    }
    // A clip of sways or events alone still gets one key, because Read and Clip both rely on there
    // being a last one.
    if (keys.empty()) {
        keys.emplace_back();
    }
    return keys;
}

ClipScript::Sway ReadSway(const Data& data, const Pose::Book& poses, float length) {
    return {.cycles = OwnValue(data, "cycles", 1.0f),
            .phase = OwnValue(data, "phase", 0.0f),
            .from = OwnValue(data, "from", 0.0f),
            .to = OwnValue(data, "to", length),
            .pose = Pose::Read(data, poses, {"cycles", "phase", "from", "to"})};
}

// "0.5" is one moment, and "1 2 x5" five of them, evenly from the first time to the second.
std::vector<float> ReadMoments(const Data& data) {
    const std::vector<Data> words = Words(data);
    if (words.size() != 3 || !words[2].Text().starts_with('x')) {
        return {Fields::Read<float>(data)};
    }
    const auto first = Fields::Read<float>(words[0]);
    const auto last = Fields::Read<float>(words[1]);
    const int count = Fields::Read<int>(Data::MakeText(words[2].Text().substr(1), data.GetPlace()));
    std::vector<float> moments;
    // A negative count yields no moments, but as a size it would turn into an enormous one.
    moments.reserve(std::max(count, 0));
    for (int i = 0; i < count; ++i) {
        // For "1 2 x5" the shares are 0, 0.25, 0.5, 0.75 and 1, which gives 1, 1.25, 1.5, 1.75 and
        // 2.
        moments.push_back(
            std::lerp(first, last, InverseLerp(0, static_cast<float>(count - 1), static_cast<float>(i))));
    }
    return moments;
}

std::vector<ClipScript::TimedEvent> ReadEvents(const Data& data, float length) {
    std::vector<ClipScript::TimedEvent> events;
    for (const Data::Entry& entry : data.Entries()) {
        for (const float time : ReadMoments(KeyOf(entry))) {
            if (time < 0 || time > length) {
                entry.value.Fail("this event lies outside the clip");
            }
            for (const Data& event : OneOrMany(entry.value)) {
                events.push_back({time, Fields::Read<AnimationEvent>(event)});
            }
        }
    }
    // Repeated moments of one entry can fall between those of another, hence the sorting. Being
    // stable, it keeps events of the same moment in the order they were written.
    std::ranges::stable_sort(events, {}, &ClipScript::TimedEvent::time);
    return events;
}

} // namespace

ClipScript ClipScript::Read(const Data& data, const Pose::Book& poses, const Book& clips) {
    const auto written = Fields::Read<Written>(data);
    if (!written.mirror.IsNothing()) {
        if (!clips.contains(written.mirror.Text())) {
            written.mirror.Fail("there is no clip '" + written.mirror.Text() + "' above this line");
        }
        return Mirrored(clips.at(written.mirror.Text()));
    }

    ClipScript clip{.loop = written.loop,
                    .travel = written.travel,
                    .veer = written.veer,
                    .keys = ReadKeys(written.keys, poses)};
    // The last key can extend the written length but not shorten it: keys up to 1.5 with length 1
    // give 1.5, and with length 2 give 2.
    clip.length = std::max(written.length, clip.keys.back().time);
    if (clip.loop && clip.length <= 0) {
        data.Fail("a loop needs a length");
    }
    // Repeating the first key at the end brings a loop back to its starting pose without a jump.
    // Keys at 0 and 0.6 with length 1 get a third at 1; a last key already at the end is left as
    // written.
    if (clip.loop && clip.keys.back().time < clip.length) {
        Key closing = clip.keys.front();
        closing.time = clip.length;
        clip.keys.push_back(std::move(closing));
    }
    for (const Data& sway : OneOrMany(written.sway)) {
        // A sway without an end lasts to the clip's end, so the length has to be final here.
        clip.sways.push_back(ReadSway(sway, poses, clip.length));
    }
    clip.events = ReadEvents(written.events, clip.length);
    return clip;
}

} // namespace engine
