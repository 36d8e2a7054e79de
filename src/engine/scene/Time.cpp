/*
 * Moves the frame clocks by one real step per frame. Advance derives the scaled and capped game
 * step, adds to both running times and returns how many physics steps are due, while the remainder
 * waits in `unsteppedTime`.
 */
#include "engine/scene/Time.h"

#include "engine/base/PerRun.h"
#include "engine/math/Math.h"

namespace engine {
namespace {

constexpr float SMOOTHING = 0.2f;
constexpr int MAX_PHYSICS_STEPS = 20;

struct Clocks {
    float delta = 0;
    float smoothDelta = 0;
    float unscaledDelta = 0;
    double now = 0;
    double real = 0;
    int64_t frame = 0;
    float scale = 1;
    float fixedStep = 1.0f / 60;
    double unsteppedTime = 0;
    int targetFrameRate = 60;
};

PerRun<Clocks> clocks;

int TakePhysicsSteps() {
    if (clocks->delta <= 0 || clocks->fixedStep <= 0) {
        return 0;
    }
    // The tolerance keeps rounding from turning one step a frame into none and then two.
    clocks->unsteppedTime += clocks->delta;
    const double steps = std::floor(clocks->unsteppedTime / clocks->fixedStep + 1e-3);
    // Steps beyond the limit are taken off too, so they are dropped and not owed. With a fixed
    // step of 0.01, a frame of 1/3 s makes 33 steps, of which 20 are returned.
    clocks->unsteppedTime -= steps * clocks->fixedStep;
    return std::clamp(TruncateToInt(steps), 0, MAX_PHYSICS_STEPS);
}

} // namespace

float Time::Delta() {
    return clocks->delta;
}

float Time::SmoothDelta() {
    return clocks->smoothDelta;
}

float Time::UnscaledDelta() {
    return clocks->unscaledDelta;
}

double Time::Now() {
    return clocks->now;
}

double Time::Real() {
    return clocks->real;
}

int64_t Time::Frame() {
    return clocks->frame;
}

float Time::Scale() {
    return clocks->scale;
}

void Time::SetScale(float scale) {
    // A negative or NaN scale becomes 0.
    clocks->scale = scale > 0 ? scale : 0;
}

float Time::FixedStep() {
    return clocks->fixedStep;
}

void Time::SetFixedStep(float step) {
    clocks->fixedStep = step;
}

int Time::TargetFrameRate() {
    return clocks->targetFrameRate;
}

void Time::SetTargetFrameRate(int framesPerSecond) {
    clocks->targetFrameRate = framesPerSecond;
}

int Time::Advance(float realSeconds, bool holdGameTime) {
    clocks->unscaledDelta = realSeconds;
    clocks->delta = holdGameTime ? 0 : std::min(realSeconds * clocks->scale, MAX_DELTA);
    // An average of 0.010 and a step of 0.020 give 0.012. The first frame takes its step whole, as
    // there is nothing to average yet.
    clocks->smoothDelta = Lerp(clocks->smoothDelta, clocks->delta, clocks->frame == 0 ? 1 : SMOOTHING);
    clocks->now += clocks->delta;
    clocks->real += realSeconds;
    ++clocks->frame;
    return TakePhysicsSteps();
}

} // namespace engine
