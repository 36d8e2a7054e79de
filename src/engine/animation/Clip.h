#pragma once

#include <span>
#include <vector>

#include "engine/animation/ClipScript.h"

namespace engine {

class BoneTable;

// A movement ready to play. Times count from its start and may run past its end, where a loop starts
// over and any other clip holds its last pose.
class Clip {
public:
    // Collecting from here includes the events at time 0.
    static constexpr float BEFORE_START = -1;

    Clip(std::string name, const ClipScript& script, BoneTable& bones);

    const std::string& Name() const { return name; }
    float Length() const { return length; }
    bool Loops() const { return loop; }

    std::vector<float> KeyTimes() const;

    // Root motion: units per second in the body's own directions, and degrees of yaw per second.
    Vec3 Travel() const { return travel; }
    float Veer() const { return veer; }

    // Writes the offsets of the bones that this clip names, and leaves the others as they are.
    void Sample(float time, std::span<BoneOffset> offsets) const;

    // Appends the events later than `after` up to and including `until`, in order, however many laps that is.
    void CollectEvents(float after, float until, std::vector<const AnimationEvent*>& into) const;

private:
    struct Key {
        float time = 0;
        Ease ease = Ease::FLOW;
    };

    struct Swing {
        float cycles = 1;
        float phase = 0;
        float from = 0;
        float to = 0;
    };

    // One bone's value and speed at each key, and its reach in each swing.
    struct Track {
        int bone = 0;
        float lag = 0;
        std::vector<BoneOffset> values;
        std::vector<BoneOffset> slopes;
        std::vector<BoneOffset> reaches;
    };

    void AddTrack(const std::string& bone, int index, float lag, const ClipScript& script);
    BoneOffset SlopeAt(const Track& track, size_t key) const;
    float Within(float time) const;
    BoneOffset KeyedOffset(const Track& track, float time) const;
    float SwingWeight(const Swing& swing, float time) const;

    std::string name;
    float length;
    bool loop;
    Vec3 travel;
    float veer;
    std::vector<Key> keys;
    std::vector<Swing> swings;
    std::vector<Track> tracks;
    std::vector<ClipScript::TimedEvent> events;
};

} // namespace engine
