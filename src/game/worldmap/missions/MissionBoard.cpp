/*
 * Clones a planet's markers and their clock from templates, then fills the markers from the save
 * or with a new pack. Load has the markers read their state again, while CreateNewMissionsPack
 * takes a plan from mission_rules, picks enemies and backgrounds and stores each mission through
 * its marker. Enemy lists are kept sorted by use, most used first, so the least used is at the
 * back. Init has to come before everything else.
 */
#include "game/worldmap/missions/MissionBoard.h"

#include "game/core/save/PlayerPrefsController.h"
#include "game/enemy/Enemy.h"
#include "game/worldmap/missions/MissionRules.h"

namespace game {
namespace {

constexpr float POINTERS_SHOW_DELAY_STEP = 0.1f;

std::vector<int> IDsOf(const EnemyController::Enemies& enemies) {
    std::vector<int> ids;
    for (const Ref<Enemy>& enemy : enemies) {
        ids.push_back(enemy->id());
    }
    return ids;
}

} // namespace

void MissionBoard::Templates::Bind(Fields& fields) {
    fields.Required("pointer", pointer);
    fields.Required("clock", clock);
}

void MissionBoard::Init(PlanetType planet, Node& holder, const Templates& templates,
                        EnemyController::Enemies own, int backgroundCount) {
    enemies = std::move(own);
    EnemyController::SortEnemiesByTimesUsed_descend(enemies);
    backgrounds = backgroundCount;
    // Ids follow the order of the list, and CreateNewMissionsPack uses them as indices into the
    // plan.
    for (int id = 0; id < mission_rules::MARKERS_PER_PLANET; ++id) {
        list_pointers.emplace_back(&templates.pointer->Owner().Clone(&holder).Require<MissionPointer>());
        list_pointers.back()->Init({planet, id});
    }
    pointersClock = &templates.clock->Owner().Clone(&holder).Require<MissionPointersClock>();
    pointersClock->Init();
}

bool MissionBoard::HasOpenMission() const {
    return std::ranges::any_of(list_pointers, [](const auto& pointer) { return pointer->HasOpenMission(); });
}

bool MissionBoard::Load() {
    bool hasAny = false;
    bool isBroken = false;
    for (const Ref<MissionPointer>& pointer : list_pointers) {
        // Goes through all the markers without stopping early, so that each one has its state and
        // mission refreshed.
        const bool isLoaded = pointer->CheckMissionState();
        hasAny |= isLoaded;
        // An empty marker is no error, but one whose state promises a mission that can't be loaded
        // is. Three loaded and two empty give true; three loaded and one unreadable give false.
        isBroken |= !isLoaded && pointer->state() != MissionPointerState::WITHOUT_MISSION;
    }
    return hasAny && !isBroken;
}

void MissionBoard::CreateNewMissionsPack() {
    const EnemyController::Enemies& bosses = EnemyController::inst->Bosses();
    const mission_rules::PackPlan plan = mission_rules::PlanPack(
        PlayerPrefsController::planetMissionsPacksCount, PlayerPrefsController::level, !bosses.empty());
    const int count = static_cast<int>(plan.missions.size());
    // Has to come before the loop, since it reads the old pack from the save and the loop
    // overwrites that pack.
    std::vector<int> candidates = PrepareCandidates(count);
    const std::vector<int> backgroundIDs = mission_rules::DrawBackgrounds(backgrounds, count);
    pointersClock->Prepare(count);

    for (const Ref<MissionPointer>& pointer : list_pointers) {
        const int i = pointer->pointerID();
        // With three missions planned, markers 0 to 2 are filled and the rest emptied. They aren't
        // switched off here, as toggleOff is false.
        if (i >= count) {
            pointer->SetState(MissionPointerState::WITHOUT_MISSION, false, false);
            continue;
        }
        MissionDescription& mission = pointer->missionDescription;
        // The cast replaces just the saved part, so the marker's id stays. Record fields not named
        // here return to their defaults instead of carrying over from the last mission.
        static_cast<MissionRecord&>(mission) = {
            .enemyID = plan.isBoss ? bosses.front()->id() : TakeEnemy(candidates),
            .enemyAltered = Tween::RandomBoolean(),
            .backgroundID = backgroundIDs[i],
        };
        mission.SetMissionHardTypeAndLevel(plan.missions[i].kind, plan.missions[i].level);
        mission.Save(false);
        pointer->SetPosition(pointersClock->GetPosition(i), false);
        pointer->SetState(MissionPointerState::HAS_MISSION, false, false);
        pointer->Portray();
    }
    PlayerPrefsController::OnNewPlanetMissionsPackCreated();
}

const EnemyController::Enemies& MissionBoard::Enemies() const {
    return enemies.empty() ? EnemyController::inst->Roster() : enemies;
}

std::vector<int> MissionBoard::PrepareCandidates(int count) {
    EnemyController::Enemies previous;
    for (const Ref<MissionPointer>& pointer : list_pointers) {
        if (pointer->CheckMissionState()) {
            // CheckMissionState has just reloaded the record, so this is the enemy of the outgoing
            // pack.
            previous.emplace_back(&pointer->missionDescription.enemy());
        }
    }
    EnemyController::SortEnemiesByTimesUsed_descend(previous);
    return mission_rules::Candidates(IDsOf(Enemies()), IDsOf(previous), count);
}

// The least used candidate, or anybody once they have run out.
int MissionBoard::TakeEnemy(std::vector<int>& candidates) {
    const EnemyController::Enemies& all = Enemies();
    if (candidates.empty()) {
        // The upper bound is excluded, so eight enemies give an index from 0 to 7. The list must
        // hold at least one.
        candidates.push_back(all[Random::Range(0, static_cast<int>(all.size()))]->id());
    }
    Enemy& enemy = EnemyController::inst->GetEnemyByID(candidates.back());
    candidates.pop_back();
    // Changes what the list is sorted by, so whichever list is in use, the planet's own or the
    // roster, is sorted again at once.
    enemy.CountUse();
    if (enemies.empty()) {
        EnemyController::inst->SortRosterByUse();
    } else {
        EnemyController::SortEnemiesByTimesUsed_descend(enemies);
    }
    return enemy.id();
}

float MissionBoard::Show(float firstDelay) {
    float delay = firstDelay;
    for (const Ref<MissionPointer>& pointer : list_pointers) {
        // Empty markers take no step, so the ones that appear follow each other without gaps.
        if (pointer->Show(delay)) {
            delay += POINTERS_SHOW_DELAY_STEP;
        }
    }
    // Takes back the step added after the last marker. Three shown from 0.5 start at 0.5, 0.6 and
    // 0.7, and the result is 0.7 plus SHOW_HIDE_TIME.
    return delay - POINTERS_SHOW_DELAY_STEP + MissionPointer::SHOW_HIDE_TIME;
}

void MissionBoard::Hide() {
    for (const Ref<MissionPointer>& pointer : list_pointers) {
        pointer->Hide();
    }
}

void MissionBoard::Deact() {
    for (const Ref<MissionPointer>& pointer : list_pointers) {
        pointer->Deact();
    }
}

} // namespace game
