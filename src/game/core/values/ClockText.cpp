/*
 * Formats a remaining time with at least two digits to a figure.
 */
#include "game/core/values/ClockText.h"

#include <algorithm>

#include <fmt/format.h>

namespace game {

using engine::TimeSpan;

std::string MinutesAndSeconds(TimeSpan left) {
    left = std::max(left, TimeSpan());
    // Dividing the whole tick count keeps the hours: 1:05:07 reads as 65:07.
    return fmt::format("{:02}:{:02}", left.Ticks() / TimeSpan::TICKS_PER_MINUTE, left.Seconds());
}

std::string HoursMinutesAndSeconds(TimeSpan left) {
    left = std::max(left, TimeSpan());
    return fmt::format("{:02}:{:02}:{:02}", left.Ticks() / TimeSpan::TICKS_PER_HOUR, left.Minutes(),
                       left.Seconds());
}

} // namespace game
