#pragma once

#include <vector>

#include "game/core/save/SavedTypes.h"

// What missions a pack holds, at which levels, against whom and for what pay.

namespace game::mission_rules {

constexpr int MARKERS_PER_PLANET = 5;

struct Reward {
    int coins = 0;
    int planetPoints = 0;

    bool operator==(const Reward&) const = default;
};

struct PackPlan {
    struct Entry {
        MissionHardType kind = MissionHardType::EASY;
        int level = 0; // 0 leaves it to the dice.
    };

    std::vector<Entry> missions;
    bool isBoss = false;
};

constexpr Reward BOSS_REWARD{500, 50};

int DrawLevel(MissionHardType kind, int playerLevel);
Reward RewardFor(int missionLevel, int playerLevel);

bool CanBeWeakened(const MissionRecord& mission);
// Half the level and one kind easier, for the same pay.
void Weaken(MissionRecord& mission);

// `packsMade` counts those of all planets. The first few are scripted. Without `hasBoss`, an ordinary pack
// takes the boss pack's turn.
PackPlan PlanPack(int packsMade, int playerLevel, bool hasBoss);

// The ids in `enemies` that a pack of `count` missions chooses from, in the same order. It leaves out those
// of the previous pack as far as it can, and lets the last of them back in first.
std::vector<int> Candidates(std::vector<int> enemies, std::vector<int> previous, int count);

// A background index for each mission, with no repeat while there are enough.
std::vector<int> DrawBackgrounds(int backgrounds, int count);

} // namespace game::mission_rules
