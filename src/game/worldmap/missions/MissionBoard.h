#pragma once

#include "game/enemy/EnemyController.h"
#include "game/worldmap/missions/MissionPointer.h"
#include "game/worldmap/missions/MissionPointersClock.h"

namespace game {

// The five markers on a planet's face, and the making of the packs of missions that they hold.
class MissionBoard {
public:
    using Pointers = std::vector<Ref<MissionPointer>>;

    struct Templates {
        Ref<MissionPointer> pointer;
        Ref<MissionPointersClock> clock;

        void Bind(Fields& fields);
    };

    // Without enemies of its own it uses, and sorts, the roster itself.
    void Init(PlanetType planet, Node& holder, const Templates& templates, EnemyController::Enemies own,
              int backgroundCount);

    const Pointers& pointers() const { return list_pointers; }
    bool HasOpenMission() const;

    // Reads the save again. False when it holds no pack, or a mission that cannot be read.
    bool Load();
    void CreateNewMissionsPack();

    // One after another. Returns how long the last one takes to be there.
    float Show(float firstDelay);
    void Hide();
    void Deact();

private:
    const EnemyController::Enemies& Enemies() const;
    std::vector<int> PrepareCandidates(int count);
    int TakeEnemy(std::vector<int>& candidates);

    Pointers list_pointers;
    Ref<MissionPointersClock> pointersClock;
    EnemyController::Enemies enemies;
    int backgrounds = 1;
};

} // namespace game
