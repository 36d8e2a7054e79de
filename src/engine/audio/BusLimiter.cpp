#include "engine/audio/BusLimiter.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace engine {
namespace {

constexpr double SETTLED = 1e-4;
constexpr float NOTICEABLE = 0.9886f; // -0.1 dB

size_t Frames(int rate, float seconds) {
    return static_cast<size_t>(std::lround(static_cast<float>(rate) * seconds));
}

} // namespace

BusLimiter::BusLimiter(int rate)
    : lookAhead(std::max<size_t>(Frames(rate, LOOK_AHEAD), 1)),
      // One more than the look-ahead at least, so that the frame about to leave the delay is still in it.
      window(lookAhead + Frames(rate, HOLD) + 1),
      recovery(1 - std::exp(-1 / (rate * static_cast<double>(RELEASE)))),
      delayed(lookAhead * 2),
      floors(std::bit_ceil(window)),
      ramp(lookAhead, 1),
      rampShare(1 / static_cast<double>(lookAhead)),
      rampSum(static_cast<double>(lookAhead)) {}

void BusLimiter::Process(std::span<float> stereo) {
    for (size_t i = 0; i + 1 < stereo.size(); i += 2) {
        const float left = stereo[i];
        const float right = stereo[i + 1];
        const float gain = GainLeaving(std::max(std::abs(left), std::abs(right)));
        stereo[i] = delayed[slot * 2] * gain;
        stereo[i + 1] = delayed[slot * 2 + 1] * gain;
        delayed[slot * 2] = left;
        delayed[slot * 2 + 1] = right;
        slot = slot + 1 == lookAhead ? 0 : slot + 1;
        ++frame;
    }
}

// The frame that leaves is the one heard a look-ahead ago. Every envelope value in the ramp has seen that
// frame's wanted gain within its window, so their average cannot let it over the ceiling; and the average
// moves by at most a look-ahead's share of the way per frame, which is a ramp of 5 ms and not a click.
float BusLimiter::GainLeaving(float level) {
    const float wanted = level > CEILING ? CEILING / level : 1;
    // So close to 1, the next step would be lost in rounding, and the mix would never be quite whole again.
    const double released = envelope > 1 - SETTLED ? 1 : envelope + (1 - envelope) * recovery;
    envelope = std::min<double>(LowestAhead(wanted), released);

    rampSum += envelope - ramp[slot];
    ramp[slot] = envelope;
    const auto gain = static_cast<float>(std::min(rampSum * rampShare, 1.0));
    reduction.frames += gain < NOTICEABLE;
    reduction.deepest = std::min(reduction.deepest, gain);
    return gain;
}

// The lowest gain wanted over the window, the new frame's included. The ring's size is a power of two, so
// that a mask wraps it: a division for every frame would cost more than all the rest.
float BusLimiter::LowestAhead(float wanted) {
    const size_t mask = floors.size() - 1;
    if (floorsCount > 0 && floors[floorsFront].frame + window <= frame) {
        floorsFront = (floorsFront + 1) & mask;
        --floorsCount;
    }
    while (floorsCount > 0 && floors[(floorsFront + floorsCount - 1) & mask].gain >= wanted) {
        --floorsCount;
    }
    floors[(floorsFront + floorsCount) & mask] = {frame, wanted};
    ++floorsCount;
    return floors[floorsFront].gain;
}

} // namespace engine
