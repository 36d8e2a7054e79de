#pragma once

namespace game {

// How far from the player's level a mission of each difficulty lies. The gaps widen from level 16 on.
struct MissionRanges {
    struct Range {
        int min;
        int max; // Excluded.
    };

    static MissionRanges ForLevel(int playerLevel);

    Range easy;
    Range medium;
    Range hard;
};

} // namespace game
