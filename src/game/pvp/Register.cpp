/*
 * Adds the component types of the league and the tournament to the ComponentRegistry, in groups
 * that follow the two folders.
 */
#include "game/pvp/Register.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/pvp/league/FakeOpponentVar.h"
#include "game/pvp/league/MatchmakingScreen.h"
#include "game/pvp/league/PVPscreenMenu.h"
#include "game/pvp/league/PvpAddPointsTarget.h"
#include "game/pvp/league/PvpCongratsMilestone.h"
#include "game/pvp/league/PvpCongratsWeekly_fail.h"
#include "game/pvp/league/PvpCongratsWeekly_ok.h"
#include "game/pvp/league/PvpLeaderboard.h"
#include "game/pvp/league/PvpOpponentWindow.h"
#include "game/pvp/league/PvpRealPlayerRobotView.h"
#include "game/pvp/league/WeeklyPrizesPopup.h"
#include "game/pvp/tournament/DecoArrow.h"
#include "game/pvp/tournament/DecoArrowsController.h"
#include "game/pvp/tournament/MedalTournament.h"
#include "game/pvp/tournament/TournamentPlayerWindow.h"
#include "game/pvp/tournament/Tournament_MainButton.h"

namespace game {

// CongratsFrame and CongratsPopup are not in these lists: the frame is a plain class that the
// popup holds as a field, and the popup is the shared part of the congratulation screens. A new
// component of either folder needs its header included above and its type added to one of the
// calls.
void RegisterPvpComponents() {
    ComponentRegistry::Add<PVPscreenMenu, PvpLeaderboard, PvpOpponentWindow, MatchmakingScreen,
                           FakeOpponentVar, PvpRealPlayerRobotView>();
    ComponentRegistry::Add<PvpAddPointsTarget, PvpCongratsMilestone, PvpCongratsWeekly_ok,
                           PvpCongratsWeekly_fail, WeeklyPrizesPopup>();
    ComponentRegistry::Add<MedalTournament, TournamentPlayerWindow, Tournament_MainButton,
                           DecoArrowsController, DecoArrow>();
}

} // namespace game
