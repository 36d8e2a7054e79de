#pragma once

#include <cstdint>

namespace game {

// Short pulses of the phone's vibrator, in milliseconds. There are none while the vibration setting is
// off, in development mode, or on a device without a vibrator.
class VibrationUnit {
public:
    static constexpr float MIN_SOUND_DELAY = 0.077f;

    static void Init();

    static void Vibrate(int64_t millis);

    // Drops the pulse when less than `minDelay` real seconds have passed since the last one let through.
    // All callers share one stamp, unless they bring their own.
    static void VibrateSmart(int64_t millis, float minDelay = MIN_SOUND_DELAY);
    static void VibrateSmart(int64_t millis, float& lastTimePlayed, float minDelay);

    static void VibrateCleanup();
    static void VibrateLevelLost();
    static void VibrateOnEnemyHit(int hitMode);
};

} // namespace game
