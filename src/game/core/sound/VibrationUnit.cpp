/*
 * Sends pulses to the phone's vibrator through the native bridge. Init has to run first to fetch
 * the vibrator; in development mode it fetches none, and Vibrate then does nothing. Every pulse
 * ends in Vibrate, which checks the setting.
 */
#include "game/core/sound/VibrationUnit.h"

#include "engine/platform/Device.h"
#include "engine/platform/NativeBridge.h"
#include "game/core/save/PlayerPrefsController.h"
#include "game/core/tween/Tween.h"
#include "game/core/tween/TweenController.h"

namespace game {
namespace {

constexpr int CLEANUP_PULSE = 12;
constexpr int DEFEAT_FIRST_PULSE = 25;
constexpr int DEFEAT_SECOND_PULSE = 50;
constexpr float DEFEAT_GAP = 0.1f;
constexpr int BODY_HIT_PULSE = 15;
constexpr int PART_HIT_PULSE = 35;
constexpr int PART_DESTROYED_PULSE = 40;

PerRun<NativeObject> vibrator;
PerRun<float> lastTimeVibratedStd;

Routine FinishDefeatPattern() {
    co_await Seconds(DEFEAT_GAP);
    VibrationUnit::Vibrate(DEFEAT_SECOND_PULSE);
}

} // namespace

void VibrationUnit::Init() {
    if (!Device::IsDevelopment()) {
        NativeBridge& bridge = NativeBridge::Current();
        vibrator = bridge.Call(bridge.Activity(), "getSystemService", {"vibrator"}).As<NativeObject>();
    }
}

void VibrationUnit::Vibrate(int64_t millis) {
    if (*vibrator && PlayerPrefsController::vibro) {
        NativeBridge::Current().Call(*vibrator, "vibrate", {millis});
    }
}

void VibrationUnit::VibrateSmart(int64_t millis, float minDelay) {
    VibrateSmart(millis, *lastTimeVibratedStd, minDelay);
}

void VibrationUnit::VibrateSmart(int64_t millis, float& lastTimePlayed, float minDelay) {
    // The limiter runs before the setting is tested in Vibrate, so the stamp moves even while
    // vibration is off.
    if (Tween::AllowLimitedAction(lastTimePlayed, minDelay)) {
        Vibrate(millis);
    }
}

void VibrationUnit::VibrateCleanup() {
    VibrateSmart(CLEANUP_PULSE);
}

void VibrationUnit::VibrateLevelLost() {
    Vibrate(DEFEAT_FIRST_PULSE);
    // The first pulse lasts 25 ms and the second starts about 100 ms after the first began,
    // leaving some 75 ms of rest. The second tests the setting anew.
    TweenController::RunHost().StartRoutine(FinishDefeatPattern());
}

// Modes 1 and 2 give 35 ms, 3 and 4 give 40 ms, and any other number, 0 included, gives 15 ms.
void VibrationUnit::VibrateOnEnemyHit(int hitMode) {
    switch (hitMode) {
    case 1:
    case 2:
        Vibrate(PART_HIT_PULSE);
        break;
    case 3:
    case 4:
        Vibrate(PART_DESTROYED_PULSE);
        break;
    default:
        Vibrate(BODY_HIT_PULSE);
    }
}

} // namespace game
