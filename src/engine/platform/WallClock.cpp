#include "engine/platform/WallClock.h"

#include <chrono>
#include <ctime>

#include "engine/base/PerRun.h"

namespace engine {
namespace {

struct State {
    std::optional<TimeSpan> simulatedOffset;
    DateTime simulatedUtc;
    DateTime lastSample;
    DateTime lastReading;
};

PerRun<State> state;

DateTime SampleUtc() {
    if (state->simulatedOffset) {
        return state->simulatedUtc;
    }
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, TimeSpan::TICKS_PER_SECOND>>;
    const auto sinceEpoch =
        std::chrono::duration_cast<Ticks>(std::chrono::system_clock::now().time_since_epoch());
    return DateTime::UnixEpoch() + TimeSpan::FromTicks(sinceEpoch.count());
}

TimeSpan OffsetAt(DateTime utc) {
    if (state->simulatedOffset) {
        return *state->simulatedOffset;
    }
    const std::time_t seconds = (utc - DateTime::UnixEpoch()).Ticks() / TimeSpan::TICKS_PER_SECOND;
    std::tm local{};
    localtime_r(&seconds, &local);
    return TimeSpan::FromTicks(local.tm_gmtoff * TimeSpan::TICKS_PER_SECOND);
}

} // namespace

DateTime WallClock::Now() {
    return ToLocal(UtcNow());
}

DateTime WallClock::UtcNow() {
    // A clock that has not moved on is nudged by a tick; one that was set back is believed.
    const DateTime sample = SampleUtc();
    const bool stalled = sample >= state->lastSample && sample <= state->lastReading;
    state->lastSample = sample;
    state->lastReading = stalled ? state->lastReading + TimeSpan::FromTicks(1) : sample;
    return state->lastReading;
}

DateTime WallClock::ToUtc(DateTime local) {
    // The offset depends on the answer when summer time begins or ends within hours, so ask twice.
    return local - OffsetAt(local - OffsetAt(local));
}

DateTime WallClock::ToLocal(DateTime utc) {
    return utc + OffsetAt(utc);
}

void WallClock::Simulate(DateTime localNow, TimeSpan utcOffset) {
    *state = {.simulatedOffset = utcOffset, .simulatedUtc = localNow - utcOffset};
}

void WallClock::Advance(TimeSpan span) {
    state->simulatedUtc = state->simulatedUtc + span;
}

} // namespace engine
