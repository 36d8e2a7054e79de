#pragma once

#include <optional>

#include "engine/platform/DateTime.h"
#include "game/core/save/SavedTypes.h"

// When a mission is core-boosted, and which: every few levels, for three minutes of the wall clock. All of
// its state is in the save.

namespace game::core_boost {

// Offers the boost to a plain open mission, which may start it, resume it or find it expired. Returns the
// end of the window if that mission is now the boosted one.
std::optional<engine::DateTime> Offer(MissionID mission);

// The end of the running window, read from the save each time, so that it follows a clock that was moved.
std::optional<engine::DateTime> WindowEnd();

// Ends the boost, and draws the level of the next.
void ScheduleNextMission(int lvlToCountFrom);

// Whether one is running or due.
bool IsAvailable();

} // namespace game::core_boost
