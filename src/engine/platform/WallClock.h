#pragma once

#include "engine/platform/DateTime.h"

namespace engine {

// The device's calendar clock, which its owner can set forwards and backwards. Cooldowns and
// tournaments run on it; anything that lasts only frames uses Time.
class WallClock {
public:
    // The local time. Two successive readings always differ.
    static DateTime Now();
    static DateTime Today() { return Now().Date(); }
    static DateTime UtcNow();

    static DateTime ToUtc(DateTime local);
    static DateTime ToLocal(DateTime utc);

    // Replaces the device's clock, until the run ends, by one that moves only when it is told to.
    static void Simulate(DateTime localNow, TimeSpan utcOffset = {});
    static void Advance(TimeSpan span);
};

} // namespace engine
