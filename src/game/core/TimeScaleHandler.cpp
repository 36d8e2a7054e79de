/*
 * Keeps the time scale, the physics step and the target frame rate in step with each other. Scale
 * changes, whether set at once or fed in by the modulator, go through ApplyScale, which also
 * remembers the scale wanted while the game is frozen. Init must come before a modulation, as
 * Modulate uses the tween that Init makes.
 */
#include "game/core/TimeScaleHandler.h"

#include "engine/platform/Screen.h"
#include "game/core/tween/TweenController.h"
#include "game/core/tween/TweenValue.h"

namespace game {
namespace {

constexpr int FRAME_RATE = 60;
constexpr float SCALE_TOLERANCE = 0.001f;
constexpr float SHORTEST_MODULATION = 0.05f;

// The physics step at scale 1; ApplyScale multiplies it by the scale.
PerRun<float> fixedDeltaTime{1.0f / FRAME_RATE};
PerRun<std::unique_ptr<TweenValue>> timeScale_Modulator;

PerRun<int> freezes;
PerRun<float> scaleAfterFreeze;

// During a freeze Time::Scale() is 0, so the remembered scale stands in for it.
float WantedScale() {
    return *freezes > 0 ? *scaleAfterFreeze : Time::Scale();
}

// While frozen, a new scale is remembered and sets the step, but the clock stays at 0.
void ApplyScale(float scale) {
    scaleAfterFreeze = scale;
    Time::SetScale(*freezes > 0 ? 0 : scale);
    Time::SetFixedStep(fixedDeltaTime * scale);
}

void Modulate(float from, float to, float time, float delay, Easing easing) {
    TweenValue& modulator = **timeScale_Modulator;
    modulator.SetFrom(from);
    modulator.SetTo(to);
    modulator.SetTime(time);
    modulator.SetDelay(std::max(delay, 0.0f));
    modulator.startState = delay > 0 ? Tween::State::DELAY : Tween::State::PREPARE;
    modulator.easing = std::move(easing);
    modulator.Start();
}

// A phone may change the rate behind the game's back.
Routine KeepFrameRate() {
    co_await Seconds(0.5f);
    while (true) {
        TimeScaleHandler::UpdateFixedTimeStep(FRAME_RATE);
        co_await Seconds(10);
    }
}

} // namespace

// 50 and rates from 60 up pass through, capped at 240: 144 stays 144, 360 gives 240, 30 gives 60.
int FrameRateForDisplay(int refreshRate) {
    return refreshRate >= FRAME_RATE || refreshRate == 50 ? std::min(refreshRate, 240) : FRAME_RATE;
}

void TimeScaleHandler::Init() {
    Log::Error("Vertical sync is off; the game paces its own frames");
    timeScale_Modulator = std::make_unique<TweenValue>(1, ApplyScale);
    (*timeScale_Modulator)->unscaledDeltaTime = true;
    UpdateFixedTimeStep(FRAME_RATE);
    SetTimeScale(1);
    TweenController::RunHost().StartRoutine(KeepFrameRate());
}

void TimeScaleHandler::UpdateFixedTimeStep(int refreshRate) {
    const int rate = refreshRate == DISPLAY_RATE ? FrameRateForDisplay(Screen::RefreshRate()) : refreshRate;
    Time::SetTargetFrameRate(rate);
    fixedDeltaTime = 1.0f / static_cast<float>(rate);
    // The step depends on the rate, so it is worked out again: at 60 and scale 0.5 it becomes
    // 1/120.
    ApplyScale(WantedScale());
}

void TimeScaleHandler::SetTimeScale(float newTscale) {
    // Null until Init has made it. A modulation left running would overwrite the new scale.
    if (auto& modulator = *timeScale_Modulator) {
        modulator->Break();
    }
    ApplyScale(newTscale);
}

void TimeScaleHandler::Freeze() {
    // Read before the count rises, since after that WantedScale no longer looks at the clock.
    const float scale = WantedScale();
    ++*freezes;
    ApplyScale(scale);
}

void TimeScaleHandler::Thaw() {
    --*freezes;
    ApplyScale(scaleAfterFreeze);
}

void TimeScaleHandler::ModulateTimeScale(float to, float time) {
    Modulate(WantedScale(), to, time, 0, {});
}

void TimeScaleHandler::ModulateTimeScale(float currTscale_expected, float newTscale, float duration,
                                         float delay, Easing easing) {
    float from = currTscale_expected;
    if (std::abs(WantedScale() - from) > SCALE_TOLERANCE) {
        const float expectedDistance = std::abs(newTscale - from);
        from = WantedScale();
        // Keeps the planned speed: 1 to 0.2 in 0.8 s, found at 0.6, has half the way left and
        // takes 0.4 s. With no expected distance the duration is 0, and the scale is set at once,
        // without the delay.
        duration = expectedDistance > 0 ? duration * std::abs(newTscale - from) / expectedDistance : 0;
        if (duration < SHORTEST_MODULATION) {
            ApplyScale(newTscale);
            return;
        }
    }
    Modulate(from, newTscale, duration, delay, std::move(easing));
}

} // namespace game
