#pragma once

#include <string>

#include "engine/platform/TimeSpan.h"

namespace game {

// A time left as countdowns show it: "02:59" and "11:59:59". The first figure holds all that is larger, and
// a negative span reads as zero.
std::string MinutesAndSeconds(engine::TimeSpan left);
std::string HoursMinutesAndSeconds(engine::TimeSpan left);

} // namespace game
