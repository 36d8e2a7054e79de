/*
 * Hands the week's state, start and badge straight to PlayerPrefsController and keeps no copy, so
 * each read asks the store again and callers need not keep anything in step.
 */
#include "game/pvp/league/LeagueSave.h"

#include "game/core/save/PlayerPrefsController.h"

namespace game::league_save {

using Prefs = PlayerPrefsController;

PvpCurrState State() {
    return Prefs::GetPVPcurrState();
}

void WriteState(PvpCurrState state, bool write) {
    Prefs::SetPVPcurrState(state, write);
}

std::optional<DateTime> WeekStart() {
    return Prefs::GetPastTicks_byID(WEEK_START_ID);
}

void WriteWeekStart(DateTime start) {
    Prefs::SetTimeTicks_byID(WEEK_START_ID, start);
}

void WriteBadge(bool on, bool write) {
    Prefs::SetPVPnotificationActive(on, write);
}

} // namespace game::league_save
