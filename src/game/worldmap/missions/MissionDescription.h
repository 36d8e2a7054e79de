#pragma once

#include "game/Prelude.h"
#include "game/core/save/SavedTypes.h"
#include "game/worldmap/missions/HardnessScale.h"

namespace game {

class Background;
class Enemy;

// One mission on the map: what is saved of it, and what is only known while the game runs. Its marker owns it
// and refills it with every pack.
struct MissionDescription : MissionRecord {
    Enemy& enemy() const;
    Background& background() const;
    bool IsBoss() const;
    bool CanBeWeakened() const;
    HardnessScale::Colors HardnessColors() const;

    // Draws the level when `level` is below 1, and fixes the rewards. The enemy must have been set.
    void SetMissionHardTypeAndLevel(MissionHardType kind, int level);
    // Measures the enemy against what the player wears now.
    void CalculateRelativeHardness();

    // Leaves everything as it is when what is saved cannot be read.
    bool Load();
    void Save(bool write) const;

    MissionID id;
    bool isCoreBoosted = false;
    float currentRelativeHardness = 0; // 0 to 1, for colours only.
};

} // namespace game
