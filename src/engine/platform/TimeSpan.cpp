/*
 * Builds spans from ticks or fractional units, clamped on the way in, and converts them back.
 */
#include "engine/platform/TimeSpan.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {

// Half the range, so two spans of this length still add up without overflow.
constexpr std::int64_t LONGEST = std::numeric_limits<std::int64_t>::max() / 2;

} // namespace

TimeSpan TimeSpan::FromTicks(std::int64_t ticks) {
    TimeSpan span;
    span.ticks = std::clamp(ticks, -LONGEST, LONGEST);
    return span;
}

TimeSpan TimeSpan::FromUnits(double count, std::int64_t ticksPerUnit) {
    // Clamping would let a NaN through to llround, which has no meaningful result for it.
    if (std::isnan(count)) {
        return {};
    }
    constexpr auto LIMIT = static_cast<double>(LONGEST);
    return FromTicks(std::llround(std::clamp(count * static_cast<double>(ticksPerUnit), -LIMIT, LIMIT)));
}

double TimeSpan::InUnits(std::int64_t ticksPerUnit) const {
    return static_cast<double>(ticks) / static_cast<double>(ticksPerUnit);
}

} // namespace engine
