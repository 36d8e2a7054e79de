/*
 * Decides the make-up, levels, opponents, backgrounds and pay of mission packs, keeping no state
 * of its own: results come from the arguments, the config and random draws. PlanPack picks the
 * kinds, and a level of 0 in its plan is left for DrawLevel. DrawLevel and RewardFor read the same
 * ranges for the player's level, so pay follows how far a mission lies from the player.
 */
#include "game/worldmap/missions/MissionRules.h"

#include "game/Prelude.h"
#include "game/core/MyFirebaseRemoteConfig.h"
#include "game/core/Shuffle.h"
#include "game/enemy/MissionRanges.h"

namespace game::mission_rules {
namespace {

using enum MissionHardType;
using Kinds = std::vector<MissionHardType>;

// At the bottom of the easy range, just below the player's level, and at the top of the hard range.
constexpr float COINS_EASY = 50;
constexpr float COINS_MEDIUM = 100;
constexpr float COINS_HARD = 225;
constexpr int COINS_STEP = 5;
constexpr int COINS_PER_POINT = 10;

constexpr int LEAST_LEVEL_TO_WEAKEN = 2;
constexpr int LAST_LEVEL_WITH_SCRIPTED_LEVELS = 13;

const std::vector<PackPlan::Entry> SCRIPTED_PACKS[] = {
    {{EASY, 1}, {EASY, 2}},
    {{EASY, 1}, {EASY, 2}, {EASY, 4}},
    {{EASY, 3}, {MEDIUM, 7}},
    {{EASY, 2}, {EASY, 4}, {MEDIUM, 8}, {HARD, 15}},
};

constexpr std::array<std::pair<MissionHardType, MissionHardType>, 3> PAIRS{
    {{EASY, MEDIUM}, {MEDIUM, HARD}, {EASY, HARD}}};

Kinds DrawKinds() {
    // The upper bound is exclusive, so this gives 2 to 5.
    const int count = Random::Range(2, MARKERS_PER_PLANET + 1);
    const auto [first, second] = PAIRS[Random::Range(0, 3)];
    switch (count) {
    case 2:
        return {first, second};
    case 3:
        return {EASY, MEDIUM, HARD};
    // A first pair that ends in HARD is joined by easy and medium; the only other first pair, easy
    // and medium, is joined by one of the two with HARD.
    case 4: {
        // Exactly one of the two pairs is to hold a hard mission.
        const auto [third, fourth] = PAIRS[second == HARD ? 0 : Random::Range(1, 3)];
        return {first, second, third, fourth};
    }
    default:
        return {EASY, MEDIUM, Random::Range(0, 2) == 0 ? HARD : MEDIUM, first, second};
    }
}

} // namespace

int DrawLevel(MissionHardType kind, int playerLevel) {
    const MissionRanges ranges = MissionRanges::ForLevel(playerLevel);
    const MissionRanges::Range range = kind == EASY     ? ranges.easy
                                       : kind == MEDIUM ? ranges.medium
                                                        : ranges.hard;
    // Computed wide, since a saved level may be as large as a level can be stored.
    const int64_t level = int64_t{playerLevel} + Random::Range(range.min, range.max);
    return static_cast<int>(std::clamp<int64_t>(level, 1, std::numeric_limits<int>::max()));
}

Reward RewardFor(int missionLevel, int playerLevel) {
    const MissionRanges ranges = MissionRanges::ForLevel(playerLevel);
    const auto lowest = static_cast<float>(ranges.easy.min);
    const auto limit = static_cast<float>(ranges.hard.max);
    const float gap = std::clamp(static_cast<float>(missionLevel - playerLevel), lowest, limit - 1);
    // Two straight lines that meet at 100 coins for a gap of -1. With ranges from -5 up to 10, a
    // gap of -3 gives 2 / 4 * 50 + 50 = 75, and a gap of 4 gives 5 / 10 * 125 + 100 = 162.5. If
    // the lowest gap is -1, the first line, which would divide by zero, is not used.
    const float exact = gap < -1 ? (gap - lowest) / (-lowest - 1) * (COINS_MEDIUM - COINS_EASY) + COINS_EASY
                                 : (gap + 1) / limit * (COINS_HARD - COINS_MEDIUM) + COINS_MEDIUM;
    // Rounds to the nearest 5: 162 becomes 160 and 163 becomes 165. Points drop the remainder, so
    // 225 coins give 22.
    const int coins = (TruncateToInt(exact) + COINS_STEP / 2) / COINS_STEP * COINS_STEP;
    return {coins, coins / COINS_PER_POINT};
}

bool CanBeWeakened(const MissionRecord& mission) {
    // From level 2 up, the halved level is still at least 1. Weaken doesn't test this itself.
    return !mission.isWeaken && mission.missionLevel >= LEAST_LEVEL_TO_WEAKEN;
}

void Weaken(MissionRecord& mission) {
    mission.isWeaken = true;
    mission.missionHardType = mission.missionHardType == HARD ? MEDIUM : EASY;
    mission.missionLevel = RoundToInt(static_cast<float>(mission.missionLevel) * 0.5f);
}

PackPlan PlanPack(int packsMade, int playerLevel, bool hasBoss) {
    PackPlan plan;
    constexpr int BOSS_PERIOD = MyFirebaseRemoteConfig::boss_after_mission_packs + 1;
    // Scripted packs come before the boss test. If the config asked for 4 packs before a boss, the
    // period would be 5 and the boss would come at counts 4, 9 and 14.
    if (packsMade >= 0 && packsMade < std::ssize(SCRIPTED_PACKS)) {
        for (const auto [kind, level] : SCRIPTED_PACKS[packsMade]) {
            plan.missions.push_back({kind, playerLevel <= LAST_LEVEL_WITH_SCRIPTED_LEVELS ? level : 0});
        }
    } else if (hasBoss && packsMade % BOSS_PERIOD == BOSS_PERIOD - 1) {
        plan.missions.push_back({HARD});
        plan.isBoss = true;
    } else {
        for (const MissionHardType kind : DrawKinds()) {
            plan.missions.push_back({kind});
        }
    }
    return plan;
}

std::vector<int> Candidates(std::vector<int> enemies, std::vector<int> previous, int count) {
    // Only as many are left out as the pack can do without. With 7 enemies, 5 missions and 4
    // previous ids, the first 2 previous ids are barred and 5 enemies remain.
    const auto spare = std::clamp<std::ptrdiff_t>(std::ssize(enemies) - count, 0, std::ssize(previous));
    previous.resize(spare);
    std::erase_if(enemies, [&](int id) { return std::ranges::count(previous, id) > 0; });
    return enemies;
}

std::vector<int> DrawBackgrounds(int backgrounds, int count) {
    const int size = std::max(backgrounds, count);
    std::vector<int> pool;
    pool.reserve(size);
    for (int i = 0; i < size; ++i) {
        // Each index goes in once before any repeats: 3 backgrounds for 5 missions give 0, 1, 2
        // and two random extras.
        pool.push_back(i < backgrounds ? i : Random::Range(0, backgrounds));
    }
    Shuffle(pool);
    pool.resize(count);
    return pool;
}

} // namespace game::mission_rules
