/*
 * Counts out how many particles are due in each step of time. Start sets the clock to minus the
 * delay, and Advance stays silent until it reaches 0. Fractions of a streamed particle carry over
 * in `owed`, so the rate holds at any step length.
 */
#include "engine/effects/ParticleSchedule.h"

#include "engine/data/Fields.h"

namespace engine {

void ParticleSchedule::Bind(Fields& fields) {
    fields.Optional("burst", burst);
    fields.Optional("rate", rate);
    fields.Optional("delay", delay);
    fields.Optional("duration", duration);
    fields.Optional("loop", loop);
    fields.Check(burst >= 0 && rate >= 0 && delay >= 0, "burst, rate and delay cannot be negative");
    fields.Check(duration ? *duration > 0 : !loop, "a duration must be above 0, and a loop needs one");
}

void ParticleSchedule::Start() {
    running = !IsEmpty();
    burstPending = true;
    time = -delay;
    // A stream shows its first particle at once, however slow it is.
    owed = rate > 0 ? std::nextafter(1.0f, 0.0f) : 0;
}

ParticleSchedule::Due ParticleSchedule::Advance(float seconds) {
    if (!running) {
        return {};
    }
    const float from = std::max(time, 0.0f);
    time += seconds;
    if (time < 0) {
        return {};
    }

    Due due;
    // A run that ends within this step streams only up to its end.
    const float until = IsEndless() ? time : std::min(time, duration.value_or(0));
    owed += rate * (until - from);
    due.stream = FloorToInt(owed);
    owed -= static_cast<float>(due.stream);

    // Without a duration this holds at once: a lone burst ends its run here, and an endless stream
    // restarts its clock at 0.
    if (time >= duration.value_or(0)) {
        running = IsEndless();
        // Set before the burst is read below, so a new round bursts in the step that begins it.
        burstPending |= loop;
        time = duration ? std::fmod(time, *duration) : 0;
    }
    due.burst = std::exchange(burstPending, false) ? burst : 0;
    return due;
}

} // namespace engine
