#include "game/core/save/PlayerPrefsController.h"
#include "game/pvp/league/PVPscreenMenu.h"
#include "game/pvp/tournament/MedalTournament.h"
#include "game/worldmap/screen/PlanetsMenu.h"
#include "playtest/Fights.h"
#include "playtest/autoplay/Bot.h"
#include "playtest/autoplay/Skills.h"

namespace tools {
namespace {

using namespace game;

// The bot fights once in each league week, and otherwise on the map.
bool HasFoughtThisWeek() {
    return PlayerPrefsController::GetPVPpoints() > 0;
}

} // namespace

bool UseTournament(Bot& bot) {
    if (CurrentState() != GameStateType::PREPARE) {
        return false;
    }
    // A finished one waits behind its button's badge, as it offers itself only on a quiet map.
    if (!MedalTournament::inst->IsMenuActive()) {
        return MedalTournament::inst->Table().State() == TournamentState::CLAIM &&
               PlanetsMenu::inst->CanClick() && bot.TryTap("tournament");
    }
    if (!MedalTournament::inst->IsShown()) {
        return false;
    }
    if (MedalTournament::inst->Table().State() != TournamentState::CLAIM) {
        return bot.TryTap("closeTournament");
    }
    const bool hasClaimed = bot.TryTap("claimTournament");
    if (hasClaimed) {
        Scorecard::Current().Note(SavedLevel(), "claimed the tournament's prize");
    }
    return hasClaimed;
}

// On the league's screen: claims a week that is over, fights once a week, and goes back to the map.
bool UseLeague(Bot& bot) {
    if (CurrentState() != GameStateType::PREPARE || !PVPscreenMenu::inst->IsShown() ||
        LeagueSeason::pvpBattleStarted) {
        return false;
    }
    if (bot.TryTap("claimLeague")) {
        Scorecard::Current().Note(SavedLevel(), "claimed the league's week");
        return true;
    }
    if (!PVPscreenMenu::inst->CanHideDown()) {
        return false; // A popup is paying; it closes by itself.
    }
    if (LeagueSeason::currState == PvpCurrState::ACTIVE && !HasFoughtThisWeek()) {
        return bot.TryTap("playLeague");
    }
    return bot.TryTap("tabMissions");
}

bool VisitLeague(Bot& bot) {
    return CurrentState() == GameStateType::PREPARE && PlanetsMenu::inst->CanClick() &&
           (LeagueSeason::currState == PvpCurrState::CLAIM ||
            (LeagueSeason::currState == PvpCurrState::ACTIVE && !HasFoughtThisWeek())) &&
           bot.TryTap("tabPvp");
}

} // namespace tools
