#pragma once

#include <optional>
#include <string_view>

#include "engine/platform/DateTime.h"
#include "game/Prelude.h"
#include "game/core/save/SavedTypes.h"

namespace game {

// What the league keeps of its week in the save: its state, when the week started and whether the tab's
// badge is lit. The board's places and the milestones keep their own.
namespace league_save {

// The id of the week's first moment among the saved moments.
constexpr std::string_view WEEK_START_ID = "p17";

PvpCurrState State();
void WriteState(PvpCurrState state, bool write = true);

// Nothing before the first week, or for a stored start that is no date.
std::optional<DateTime> WeekStart();
void WriteWeekStart(DateTime start);

void WriteBadge(bool on, bool write = true);

} // namespace league_save

} // namespace game
