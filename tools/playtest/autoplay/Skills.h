#pragma once

#include <array>

// A skill is what the bot knows of one screen. It looks at the game; if its screen is up it makes one whole
// move, leaves the pointer released, and returns true. To teach the bot a screen, add a file to skills/ and
// list its function here.

namespace tools {

class Bot;

bool CloseAsides(Bot& bot);

bool LogInAsGuest(Bot& bot);

bool FollowLesson(Bot& bot);

bool CloseVipPanel(Bot& bot);
bool UseShop(Bot& bot);

bool PlayFight(Bot& bot);

bool LeaveEndScreen(Bot& bot);

bool OpenTutorialBox(Bot& bot);
bool UseLootBoxes(Bot& bot);

bool UseInventory(Bot& bot);

bool ClaimPatrol(Bot& bot);

bool UseTournament(Bot& bot);
bool UseLeague(Bot& bot);
bool VisitLeague(Bot& bot);

bool ChooseMission(Bot& bot);

bool StartNextFight(Bot& bot);

// The first that applies makes the move, so what covers a screen stands before it.
inline constexpr std::array SKILLS{
    &CloseAsides,

    &LogInAsGuest,

    &FollowLesson,

    &CloseVipPanel,   &UseShop,

    &PlayFight,

    &LeaveEndScreen,

    &OpenTutorialBox,

    &UseInventory,

    &UseLootBoxes,

    &UseTournament,

    &UseLeague,

    &ClaimPatrol,

    &VisitLeague,

    &ChooseMission,

    &StartNextFight,
};

} // namespace tools
