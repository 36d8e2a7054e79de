#pragma once

#include "engine/platform/Preferences.h"
#include "game/core/save/PlayerPrefsController.h"
#include "game/enemy/Enemy.h"
#include "game/worldmap/planets/PlanetsSceneController.h"
#include "game/worldmap/screen/PlanetsMenu.h"
#include "playtest/Fights.h"
#include "playtest/autoplay/Bot.h"
#include "support/GameTest.h"

namespace game {

// A player at level 3 who has had every lesson, with no core boost in sight.
class MapFixture : public GameTest {
protected:
    using Save = PlayerPrefsController;

    explicit MapFixture(desktop::Options options = {}) : GameTest(std::move(options)) {
        Play("set s_id008 int 3\n set s_id02t int 2\n set m_78p int 1000");
        for (const char* lesson : {"s_id02", "s_id02iap", "s_id02mrg", "s_id02upgr", "s_id02pvp"}) {
            Preferences::SetInt(lesson, 1);
        }
    }

    // Saves a pack on Earth: open missions of these levels, each paying 110 coins and 11 points.
    static void SavePack(const std::vector<int>& levels) {
        for (int id = 0; id < std::ssize(levels); ++id) {
            const MissionID mission{PlanetType::EARTH, id};
            Save::SetMissionPointerState(mission, MissionPointerState::HAS_MISSION);
            Save::SetDataForPlanetMission(mission,
                                          {MissionHardType::MEDIUM, levels[id], 0, false, 0, 110, 11});
            Save::WriteVector3_byID(fmt::format("mptr_0_{}", id), {4 * id - 6, 0, 0});
        }
    }

    static PlanetScene& Front() { return PlanetsSceneController::inst->currPlanet(); }
    static MissionPointer& Marker(int id) { return *Front().list_pointers().at(id); }
    static MissionDescription& Mission(int id) { return Marker(id).missionDescription; }
    static int OpenMissions() {
        return static_cast<int>(std::ranges::count_if(Front().list_pointers(), [](const auto& marker) {
            return marker->HasOpenMission() && marker->IsShown();
        }));
    }

    // Until the markers are there and everything answers.
    void Settle() {
        driver.Boot();
        driver.WaitUntil([] { return PlanetsMenu::inst->CanClick() && OpenMissions() > 0; }, "the map");
        driver.Wait(1.1f);
    }

    void StartMission(int id) {
        Play(fmt::format("tap mission{}\n wait 0.1\n tap playMission", id));
        AwaitState(GameStateType::ACTIVE);
    }

    // Ends on the map's first frames.
    void Win() {
        // Through its parts, as a boss is hurt only there.
        tools::DirectEnemy("fall");
        tools::Bot(driver).PlayUntil([] { return tools::CurrentState() == GameStateType::PREPARE; });
    }
};

} // namespace game
