#pragma once

#include <cstdint>

namespace engine {

// The frame clocks, in seconds. They only move when the engine begins a frame, by the time its caller
// gives, so a simulated clock replaces them all.
class Time {
public:
    static constexpr float MAX_DELTA = 1.0f / 3;

    static float Delta();         // This frame's step in game time: scaled, and at most MAX_DELTA.
    static float SmoothDelta();   // The same, averaged over the last few frames.
    static float UnscaledDelta(); // This frame's step in real time, uncapped.
    static double Now();          // Game time since start.
    static double Real();         // Real time since start.
    static int64_t Frame();

    // A new scale counts from the next frame.
    static float Scale();
    static void SetScale(float scale);

    // Game time between physics steps.
    static float FixedStep();
    static void SetFixedStep(float step);

    static int TargetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);

private:
    friend class Engine;

    // Returns how many physics steps fall into the new frame.
    static int Advance(float realSeconds, bool holdGameTime);
};

} // namespace engine
