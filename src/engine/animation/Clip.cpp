/*
 * Turns a clip script into one track per named bone, and samples those tracks at a given time. The
 * constructor stores all keys and swings before it adds a track, because the slopes are worked out
 * from the stored keys. Sample writes the keyed offsets and adds the swings on top, while
 * CollectEvents works on unwrapped times and needs no track. A track's values and slopes share
 * their index with keys, and its reaches with swings.
 */
#include "engine/animation/Clip.h"

#include <glm/gtc/constants.hpp>
#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/easing.hpp>

#include "engine/animation/BoneTable.h"

namespace engine {
namespace {

// A swing that starts or ends inside its clip takes this share of its time to build up or die down.
constexpr float SWING_FADE_SHARE = 0.2f;

// Here t is the share of the stretch that has passed, from 0 to 1. STEP stays at 0, which holds
// the earlier key until the next one is reached. FLOW starts from the same curve as SMOOTH, and
// KeyedOffset then bends it by the slopes.
float Eased(Ease ease, float t) {
    switch (ease) {
    case Ease::LINEAR:
        return t;
    case Ease::IN:
        return glm::quadraticEaseIn(t);
    case Ease::OUT:
        return glm::cubicEaseOut(t);
    case Ease::BACK:
        return glm::backEaseOut(t);
    case Ease::BOUNCE:
        return glm::bounceEaseOut(t);
    case Ease::STEP:
        return 0;
    case Ease::FLOW:
    case Ease::SMOOTH:
        break;
    }
    return glm::smoothstep(0.0f, 1.0f, t);
}

// The harmonic mean never overshoots: a value comes to rest wherever it holds or turns back.
Vec3 PassingSlope(Vec3 before, Vec3 after) {
    // Worked out for each axis: speeds of 1 and 3 give 2 * 3 / 4 = 1.5, and speeds of opposite
    // sign have a negative product, which becomes 0.
    return 2.0f * glm::max(before * after, Vec3(0)) * Reciprocal(before + after);
}

} // namespace

Clip::Clip(std::string name, const ClipScript& script, BoneTable& bones)
    : name(std::move(name)),
      length(script.length),
      loop(script.loop),
      travel(script.travel),
      veer(script.veer),
      events(script.events) {
    std::map<std::string, Pose::Bone> named;
    for (const ClipScript::Key& key : script.keys) {
        keys.push_back({key.time, key.ease});
        named.insert(key.pose.Bones().begin(), key.pose.Bones().end());
    }
    for (const ClipScript::Sway& sway : script.sways) {
        swings.push_back({sway.cycles, sway.phase, sway.from, sway.to});
        named.insert(sway.pose.Bones().begin(), sway.pose.Bones().end());
    }
    for (const auto& [boneName, bone] : named) {
        const int index = bones.Add(boneName, bone.source);
        // The track copies the lag, so the table must hold it before the clip is built.
        AddTrack(boneName, index, bones[index].lag, script);
    }
}

std::vector<float> Clip::KeyTimes() const {
    std::vector<float> times;
    std::ranges::transform(keys, std::back_inserter(times), &Key::time);
    return times;
}

void Clip::Sample(float time, std::span<BoneOffset> offsets) const {
    for (const Track& track : tracks) {
        // Only the keyed part trails. With a lag of 0.3, a clip that does not loop still shows its
        // first pose at 0.1, since Within clamps -0.2 to 0.
        offsets[track.bone] = KeyedOffset(track, Within(time - track.lag));
    }
    for (size_t i = 0; i < swings.size(); ++i) {
        const float weight = SwingWeight(swings[i], Within(time));
        for (const Track& track : tracks) {
            offsets[track.bone] = offsets[track.bone] + track.reaches[i] * weight;
        }
    }
}

void Clip::CollectEvents(float after, float until, std::vector<const AnimationEvent*>& into) const {
    // The laps reach one further on each side than needed, and the test on the moment decides.
    // With length 2, after 3.5 and until 4.5, laps 0 to 3 are tried, and an event at 0.5 is found
    // once, at 4.5. The max keeps BEFORE_START from giving a negative lap.
    const int firstLap = loop ? std::max(FloorToInt(after / length) - 1, 0) : 0;
    const int lastLap = loop ? FloorToInt(until / length) + 1 : 0;
    for (int lap = firstLap; lap <= lastLap; ++lap) {
        for (const auto& [time, event] : events) {
            const float moment = static_cast<float>(lap) * length + time;
            if (moment > after && moment <= until) {
                into.push_back(&event);
            }
        }
    }
}

void Clip::AddTrack(const std::string& bone, int index, float lag, const ClipScript& script) {
    Track& track = tracks.emplace_back(Track{index, lag});
    for (const ClipScript::Key& key : script.keys) {
        track.values.push_back(key.pose.Of(bone));
    }
    // SlopeAt compares neighbouring values, so all of them must be in the track by now.
    for (size_t key = 0; key < keys.size(); ++key) {
        track.slopes.push_back(SlopeAt(track, key));
    }
    for (const ClipScript::Sway& sway : script.sways) {
        track.reaches.push_back(sway.pose.Of(bone));
    }
}

BoneOffset Clip::SlopeAt(const Track& track, size_t key) const {
    const size_t last = keys.size() - 1;
    if (last == 0 || (!loop && (key == 0 || key == last))) {
        return {};
    }
    // Stretches are numbered by the key they arrive at.
    const size_t arriving = key == 0 ? last : key;
    // A loop's first and last keys are the same moment: with keys 0 to 3, both have stretch 3
    // arriving and stretch 1 leaving.
    const size_t leaving = key == last ? 1 : key + 1;
    if (keys[arriving].ease != Ease::FLOW || keys[leaving].ease != Ease::FLOW) {
        return {};
    }
    const auto speed = [&](size_t to) {
        return (track.values[to] - track.values[to - 1]) * (1 / (keys[to].time - keys[to - 1].time));
    };
    const BoneOffset before = speed(arriving);
    const BoneOffset after = speed(leaving);
    return {PassingSlope(before.move, after.move), PassingSlope(before.turn, after.turn),
            PassingSlope(before.grow, after.grow)};
}

float Clip::Within(float time) const {
    return loop ? Repeat(time, length) : std::clamp(time, 0.0f, length);
}

BoneOffset Clip::KeyedOffset(const Track& track, float time) const {
    // This is the first key later than the time, so a time exactly on a key begins the stretch
    // after it. At the clip's end there may be none, and the last value holds.
    const size_t to = std::ranges::upper_bound(keys, time, {}, &Key::time) - keys.begin();
    if (to == keys.size()) {
        return track.values.back();
    }
    const size_t from = to - 1;
    const float duration = keys[to].time - keys[from].time;
    const float t = (time - keys[from].time) / duration;
    // Only flowing keys have slopes, and with them this is a cubic Hermite curve.
    const BoneOffset bend = track.slopes[from] * (1 - t) - track.slopes[to] * t;
    // The bend is 0 at both ends of the stretch, so each key is met exactly. Half way through one
    // second, slopes of 2 and 0 add 1 * 0.25.
    return Lerp(track.values[from], track.values[to], Eased(keys[to].ease, t)) +
           bend * (t * (1 - t) * duration);
}

float Clip::SwingWeight(const Swing& swing, float time) const {
    const float progress = InverseLerp(swing.from, swing.to, time);
    // A swing that starts with the clip or lasts to its end is not faded there, so it need not die
    // down at a loop's seam. One from 1 to 3 has progress 0.1 at 1.2, and half its strength.
    const float buildUp = swing.from > 0 ? glm::smoothstep(0.0f, SWING_FADE_SHARE, progress) : 1;
    const float dieDown = swing.to < length ? glm::smoothstep(0.0f, SWING_FADE_SHARE, 1 - progress) : 1;
    return buildUp * dieDown * std::sin(2 * PI * (progress * swing.cycles + swing.phase));
}

} // namespace engine
