/*
 * Plays the planets map between fights: collects the patrol's reward, unlocks or turns to a
 * planet, and picks a mission. Both entry points act only in the PREPARE state on a clickable map,
 * and return as soon as one tap succeeds, so a sequence such as selecting a mission and then
 * playing it takes several calls.
 */
#include <fmt/format.h>

#include "game/worldmap/patrol/PatrolScreen.h"
#include "game/worldmap/planets/PlanetsSceneController.h"
#include "game/worldmap/screen/PlanetsMenu.h"
#include "playtest/Fights.h"
#include "playtest/autoplay/Bot.h"
#include "playtest/autoplay/Skills.h"

namespace tools {
namespace {

using namespace game;

// The one with the lowest level; none while the planet is between packs.
const MissionPointer* EasiestMission(const PlanetScene& planet) {
    const MissionPointer* easiest = nullptr;
    for (const Ref<MissionPointer>& pointer : planet.list_pointers()) {
        // The strict comparison keeps the earlier pointer on a tie: of levels 12, 9 and 9, the
        // second is chosen.
        if (pointer->HasOpenMission() && (!easiest || pointer->missionDescription.missionLevel <
                                                          easiest->missionDescription.missionLevel)) {
            easiest = pointer;
        }
    }
    return easiest;
}

} // namespace

bool ClaimPatrol(Bot& bot) {
    if (CurrentState() != GameStateType::PREPARE || !PlanetsMenu::inst->CanClick()) {
        return false;
    }
    if (PatrolScreen::inst->patrol.CanClaim()) {
        // The claim is tried first; if it can't be tapped, the patrol button is, and a later call
        // can claim.
        return bot.TryTap("claimPatrol") || bot.TryTap("patrol");
    }
    return bot.TryTap("patrolScreen/close");
}

bool ChooseMission(Bot& bot) {
    if (CurrentState() != GameStateType::PREPARE || !PlanetsMenu::inst->CanClick()) {
        return false;
    }
    const PlanetScene& planet = PlanetsSceneController::inst->currPlanet();
    if (!planet.unlocked()) {
        if (!planet.IsAffordable()) {
            return bot.TryTap("leftArrow");
        }
        const bool hasUnlocked = bot.TryTap("unlockPlanet");
        if (hasUnlocked) {
            // The note counts planets from one, so a planet type of 0 is noted as planet 1.
            Scorecard::Current().Note(
                SavedLevel(), fmt::format("unlocked planet {}", 1 + static_cast<int>(planet.planetType())));
        }
        return hasUnlocked;
    }
    // The bar turns the map to the planet that the medals now pay for.
    if (PlanetsSceneController::inst->CanUnlockNewPlanet() && bot.TryTap("nextWorld")) {
        return true;
    }
    const MissionPointer* mission = EasiestMission(planet);
    // Play goes before the pointers, or the bot would keep selecting a mission without starting
    // it.
    return bot.TryTap("playMission") ||
           (mission && bot.TryTap(fmt::format("mission{}", mission->pointerID())));
}

} // namespace tools
