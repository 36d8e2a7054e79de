/*
 * Keeps the boost as a small state machine in the save: COOLDOWN until a drawn level, then
 * PREPARED with a mission and a start time. Offer opens a window or finds it expired, WindowEnd
 * derives its end from the saved start, and ScheduleNextMission goes back to COOLDOWN.
 */
#include "game/worldmap/boost/CoreBoostSchedule.h"

#include "engine/platform/WallClock.h"
#include "game/core/save/PlayerPrefsController.h"

namespace game::core_boost {
namespace {

using Save = PlayerPrefsController;

constexpr const char* TIME_ID = "cbl0";
constexpr int LASTS_SECONDS = 180;
constexpr int NEXT_AFTER_LVLS_MIN = 7;
constexpr int NEXT_AFTER_LVLS_MAX = 11; // Excluded.

int DrawGap() {
    return Random::Range(NEXT_AFTER_LVLS_MIN, NEXT_AFTER_LVLS_MAX);
}

void WaitForLevel(int level) {
    Save::SetCoreBoostedMissionData(std::nullopt, false);
    Save::SetCoreBoostedMissionCooldownUntilLvl(level, false);
    Save::SetCoreBoostedLvlCurrState(CoreBoostedState::COOLDOWN, false);
    Save::SetTimeTicks_byID(TIME_ID, std::nullopt);
}

// Draws the level of the very first boost if that has not happened yet.
bool CheckCooldownUntilLvl() {
    const int scheduled = Save::GetCoreBoostedMissionCooldownUntilLvl();
    const int due = scheduled > 0 ? scheduled : DrawGap();
    // A first draw is saved only when it lies ahead. A player at level 12 who draws 9 is due at
    // once.
    if (scheduled <= 0 && Save::level < due) {
        WaitForLevel(due);
    }
    return Save::level >= due;
}

std::optional<DateTime> Prepare(MissionID mission) {
    Save::SetCoreBoostedMissionData(mission, false);
    // The state has to leave COOLDOWN before WindowEnd is asked, or it would return nothing.
    Save::SetCoreBoostedLvlCurrState(CoreBoostedState::PREPARED, false);
    Save::SetTimeTicks_byID(TIME_ID, WallClock::Now());
    return WindowEnd();
}

} // namespace

std::optional<DateTime> WindowEnd() {
    const std::optional<DateTime> start = Save::GetPastTicks_byID(TIME_ID);
    if (!start || Save::GetCoreBoostedLvlCurrState() == CoreBoostedState::COOLDOWN) {
        return std::nullopt;
    }
    return start->AddSeconds(LASTS_SECONDS);
}

std::optional<DateTime> Offer(MissionID mission) {
    // A fight that was left without a win keeps its boost for the rest of the window.
    if (Save::GetCoreBoostedLvlCurrState() == CoreBoostedState::STARTED) {
        Save::SetCoreBoostedLvlCurrState(CoreBoostedState::PREPARED);
    }
    const std::optional<DateTime> end = WindowEnd();
    if (!end) {
        return CheckCooldownUntilLvl() ? Prepare(mission) : std::nullopt;
    }
    if (WallClock::Now() >= *end) {
        ScheduleNextMission(Save::level);
        return std::nullopt;
    }
    const MissionID boosted = Save::GetCoreBoostedMissionData();
    // A window without a stored mission goes to the one offered, and its time starts over.
    if (boosted.pointerID < 0) {
        return Prepare(mission);
    }
    return boosted == mission ? end : std::nullopt;
}

void ScheduleNextMission(int lvlToCountFrom) {
    // Counted from level 12, a gap of 7 to 10 makes the next boost due at level 19 to 22.
    WaitForLevel(lvlToCountFrom + DrawGap());
}

bool IsAvailable() {
    if (const std::optional<DateTime> end = WindowEnd()) {
        return WallClock::Now() < *end;
    }
    const int due = Save::GetCoreBoostedMissionCooldownUntilLvl();
    return due > 0 && Save::level >= due;
}

} // namespace game::core_boost
