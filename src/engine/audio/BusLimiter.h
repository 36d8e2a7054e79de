#pragma once

#include <span>
#include <utility>
#include <vector>

namespace engine {

// Keeps the sum of all voices under a ceiling below full scale, however many loud cues meet. It hears a few
// milliseconds ahead, so that its gain is already down when a peak arrives and it never has to clip or jump,
// then holds a moment and lets go slowly, so that the loud stretch neither crackles nor pumps. A mix that
// stays under the ceiling passes through untouched, only later by the look-ahead.
class BusLimiter {
public:
    static constexpr float CEILING = 0.89f; // -1 dB, room for the peaks between samples.
    static constexpr float LOOK_AHEAD = 0.005f;
    static constexpr float HOLD = 0.02f;
    static constexpr float RELEASE = 0.25f; // Seconds for the gain to come two thirds of the way back.

    // How much the limiter has turned the mix down.
    struct Reduction {
        size_t frames = 0; // That it turned down by more than a tenth of a decibel.
        float deepest = 1; // The lowest gain.
    };

    explicit BusLimiter(int rate);

    // Limits interleaved stereo in place.
    void Process(std::span<float> stereo);
    // In frames.
    size_t Latency() const { return lookAhead; }
    // Since the last time it was asked.
    Reduction TakeReduction() { return std::exchange(reduction, {}); }

private:
    struct Floor {
        size_t frame;
        float gain;
    };

    // Of the frame that leaves the delay, given the level of the one that enters it.
    float GainLeaving(float level);
    float LowestAhead(float wanted);

    size_t lookAhead;
    size_t window;   // The look-ahead and the hold, in frames.
    double recovery; // Each frame's share of the way back. Single precision would stall it near 1.

    size_t frame = 0;
    size_t slot = 0;            // Of this frame in the delay and the ramp.
    std::vector<float> delayed; // The last frames heard, in a ring.
    // The gains that each frame of the window asks for, in a ring, rising from the front: the lowest is
    // the first, and a frame behind a lower one that leaves the window later is never needed.
    std::vector<Floor> floors;
    size_t floorsFront = 0;
    size_t floorsCount = 0;
    double envelope = 1;
    // The envelope over the look-ahead, whose average is the gain: it turns a step into a ramp.
    std::vector<double> ramp;
    double rampShare; // Of each frame in the average.
    double rampSum;
    Reduction reduction;
};

} // namespace engine
