/*
 * Checks the mission rules as plain functions, without starting a game: levels and counts go in,
 * and ranges, rewards and pack plans come out. Fixed rules are compared with tables of worked
 * values. Rules that draw at random are run many times and the set of results is compared with the
 * whole set expected, so an outcome that never turns up fails just as a forbidden one does.
 */
#include <map>
#include <set>

#include <gmock/gmock.h>

#include "engine/math/Random.h"
#include "game/enemy/MissionRanges.h"
#include "game/worldmap/missions/MissionRules.h"

namespace game::mission_rules {
namespace {

using enum MissionHardType;
using testing::ElementsAre;

// Level 16 still has the ranges of level 1, and 17 is the first to differ. Only easy and hard
// widen: medium stays at -1 to 2 for each level here.
TEST(MissionRules, TheGapsStartToWidenAfterLevelSixteenAndNeverStop) {
    // Level, then the easy and the hard range, each with its maximum excluded.
    const std::array<int, 5> cases[] = {{1, -9, -6, 6, 10},      {16, -9, -6, 6, 10},
                                        {17, -10, -6, 6, 11},    {30, -14, -9, 9, 15},
                                        {100, -40, -25, 25, 41}, {150, -58, -36, 36, 59}};
    for (const auto& [level, easyMin, easyMax, hardMin, hardMax] : cases) {
        const MissionRanges ranges = MissionRanges::ForLevel(level);
        EXPECT_EQ(std::pair(ranges.easy.min, ranges.easy.max), std::pair(easyMin, easyMax)) << level;
        EXPECT_EQ(std::pair(ranges.hard.min, ranges.hard.max), std::pair(hardMin, hardMax)) << level;
        EXPECT_EQ(std::pair(ranges.medium.min, ranges.medium.max), std::pair(-1, 3)) << level;
    }
}

TEST(MissionRules, RewardsFollowTheLevelGapInStepsOfFive) {
    const int atLevel10[] = {50,  55,  60,  70,  75,  80,  85,  95,  100, 110,
                             125, 135, 150, 160, 175, 185, 200, 210, 225};
    for (int gap = -9; gap <= 9; ++gap) {
        // Index 0 is gap -9, a mission of level 1. The second part of the reward is a tenth of the
        // coins with the remainder dropped, so 55 coins bring 5.
        const int coins = atLevel10[gap + 9];
        EXPECT_EQ(RewardFor(10 + gap, 10), (Reward{coins, coins / 10})) << gap;
    }
    // A gap weighs less at a higher player level: +7 pays 185 here but 200 at level 10, and -9
    // still pays 60 instead of 50. The ends of 50 and 225 are the same.
    for (const auto& [gap, coins] :
         {std::pair{-19, 50}, {-9, 60}, {-2, 95}, {7, 185}, {10, 215}, {40, 225}}) {
        EXPECT_EQ(RewardFor(20 + gap, 20).coins, coins) << gap;
    }
}

TEST(MissionRules, LevelsAreDrawnFromTheKindsRangeAndNeverBelowOne) {
    const auto draws = [](MissionHardType kind, int playerLevel) {
        std::set<int> levels;
        // With four levels to hit, 200 even draws practically never leave one out, so the exact
        // sets below are stable.
        for (int i = 0; i < 200; ++i) {
            levels.insert(DrawLevel(kind, playerLevel));
        }
        return levels;
    };
    // Easy gaps of -9 to -7 would give levels -6 to -4 here, and all of them are raised to 1.
    EXPECT_THAT(draws(EASY, 3), ElementsAre(1));
    EXPECT_THAT(draws(EASY, 20), ElementsAre(9, 10, 11, 12));
    EXPECT_THAT(draws(MEDIUM, 20), ElementsAre(19, 20, 21, 22));
    EXPECT_THAT(draws(HARD, 4), ElementsAre(10, 11, 12, 13));
    // A damaged save may hold the largest level there is: the mission stays at it rather than wrapping.
    const int largest = std::numeric_limits<int>::max();
    EXPECT_THAT(draws(HARD, largest), ElementsAre(largest));
}

TEST(MissionRules, WeakeningHalvesTheLevelWithTiesToEvenAndKeepsThePay) {
    // The halves 4.5, 3.5 and 1.5 become 4, 4 and 2, so rounding always up or always down would
    // fail a row.
    const std::tuple<MissionHardType, int, MissionHardType, int> cases[] = {
        {HARD, 9, MEDIUM, 4}, {MEDIUM, 7, EASY, 4}, {EASY, 3, EASY, 2}, {EASY, 2, EASY, 1}};
    for (const auto& [kind, level, newKind, newLevel] : cases) {
        MissionRecord mission{.missionHardType = kind, .missionLevel = level, .coinsReward = 110};
        ASSERT_TRUE(CanBeWeakened(mission));
        Weaken(mission);
        EXPECT_EQ(
            mission,
            (MissionRecord{
                .missionHardType = newKind, .missionLevel = newLevel, .coinsReward = 110, .isWeaken = true}));
        EXPECT_FALSE(CanBeWeakened(mission));
    }
    // Half of level 1 would round to 0, below the lowest level, so it is refused even though it
    // was never weakened.
    EXPECT_FALSE(CanBeWeakened({.missionLevel = 1}));
}

TEST(MissionRules, TheFirstPacksAreScriptedAndEverySixthIsABoss) {
    const auto levels = [](int packsMade, int playerLevel) {
        std::vector<int> all;
        for (const PackPlan::Entry& entry : PlanPack(packsMade, playerLevel, true).missions) {
            all.push_back(entry.level);
        }
        return all;
    };
    EXPECT_THAT(levels(3, 13), ElementsAre(2, 4, 8, 15));
    // One player level higher, the same fourth pack has no scripted levels: four missions remain,
    // each with its level left at 0.
    EXPECT_THAT(levels(3, 14), ElementsAre(0, 0, 0, 0));
    for (int packsMade = 0; packsMade < 20; ++packsMade) {
        const PackPlan plan = PlanPack(packsMade, 30, true);
        // The argument counts the packs already made, so 5 means that the sixth is being planned.
        EXPECT_EQ(plan.isBoss, packsMade == 5 || packsMade == 11 || packsMade == 17);
        EXPECT_EQ(plan.missions.size() == 1, plan.isBoss);
        EXPECT_FALSE(PlanPack(packsMade, 30, false).isBoss);
    }
}

TEST(MissionRules, RandomPacksHoldTwoToFiveMissionsAndFourHoldOneHard) {
    std::set<size_t> sizes;
    for (int i = 0; i < 200; ++i) {
        const PackPlan plan = PlanPack(4, 30, true);
        sizes.insert(plan.missions.size());
        if (plan.missions.size() == 4) {
            EXPECT_EQ(std::ranges::count(plan.missions, HARD, &PackPlan::Entry::kind), 1);
        }
    }
    EXPECT_THAT(sizes, ElementsAre(2, 3, 4, 5));
}

TEST(MissionRules, ThePreviousEnemiesComeBackOnlyAsNeededAndLeastUsedFirst) {
    const std::vector<int> enemies{7, 3, 5, 1, 9};
    EXPECT_THAT(Candidates(enemies, {3, 5, 9}, 2), ElementsAre(7, 1));
    // Only 7 and 1 are new, so one previous enemy must return. It is 9, the last in the list, and
    // the result keeps the list's order.
    EXPECT_THAT(Candidates(enemies, {3, 5, 9}, 3), ElementsAre(7, 1, 9));
    EXPECT_EQ(Candidates(enemies, {3, 5, 9}, 5), enemies);
    // Asking for more than there are gives them all, without repeats.
    EXPECT_THAT(Candidates({7, 3}, {7, 3}, 4), ElementsAre(7, 3));
}

TEST(MissionRules, BackgroundsRepeatOnlyWhenThereAreTooFew) {
    for (int i = 0; i < 20; ++i) {
        const std::vector<int> enough = DrawBackgrounds(6, 5);
        EXPECT_EQ(std::set(enough.begin(), enough.end()).size(), 5);
        const std::vector<int> few = DrawBackgrounds(2, 5);
        EXPECT_EQ(few.size(), 5);
        // Both must show up in every round. Five independent draws from two would miss one of them
        // in 1 round of 16.
        EXPECT_THAT(std::set(few.begin(), few.end()), ElementsAre(0, 1));
    }
}

} // namespace
} // namespace game::mission_rules
