/*
 * Checks the loot tables by sampling them through LootChancesController, and checks the rule that
 * turns box rewards to cards alone. One test counts many seeded draws per table against the
 * expected percentages, the next pins Pick's answer at exact draws and odd row ranges, and the
 * last feeds short box histories to ItemShareLimit. Pick hands back a reference into the table it
 * was given, which the second test uses to work out a row's index.
 */
#include <gmock/gmock.h>

#include "game/inventory/loot/ItemShareLimit.h"
#include "game/inventory/loot/LootTables.h"

namespace game {
namespace {

using Yield = std::pair<int, int>; // An item's rarity, and a number of cards.

TEST(LootChancesTest, SeededDrawsComeAtThePromisedRates) {
    struct Case {
        const char* name;
        std::span<const LootChance> table;
        int firstRow;
        std::map<Yield, double> percents;
    };
    const Case cases[] = {
        {"simple",
         loot_tables::SIMPLE,
         0,
         {{{1, 0}, 35},
          {{2, 0}, 10},
          {{3, 0}, 0.9},
          {{4, 0}, 0.1},
          {{0, 1}, 15},
          {{0, 2}, 20},
          {{0, 3}, 15},
          {{0, 5}, 4}}},
        {"simple, only cards",
         loot_tables::SIMPLE,
         loot_tables::SIMPLE_FIRST_CARD_ROW,
         {{{0, 1}, 27.78}, {{0, 2}, 37.04}, {{0, 3}, 27.78}, {{0, 5}, 7.41}}},
        {"advanced", loot_tables::ADVANCED, -1, {{{1, 0}, 35}, {{2, 0}, 50}, {{3, 0}, 14.5}, {{4, 0}, 0.5}}},
        {"advanced extra",
         loot_tables::ADVANCED_EXTRA,
         -1,
         {{{0, 0}, 50}, {{0, 1}, 15}, {{0, 2}, 20}, {{0, 3}, 10}, {{0, 5}, 5}}},
        {"ultra", loot_tables::ULTRA, -1, {{{1, 0}, 20}, {{2, 0}, 50}, {{3, 0}, 28}, {{4, 0}, 2}}},
        {"ultra extra",
         loot_tables::ULTRA_EXTRA,
         -1,
         {{{0, 0}, 30}, {{0, 1}, 20}, {{0, 2}, 25}, {{0, 3}, 15}, {{0, 5}, 10}}},
    };
    constexpr int DRAWS = 200'000;
    // One fixed seed serves all the cases in turn, so a run is repeatable, but adding or
    // reordering cases changes the draws of those after it.
    RandomStream dice(7);
    for (const Case& c : cases) {
        std::map<Yield, int> counts;
        for (int draw = 0; draw < DRAWS; ++draw) {
            const LootChance& row = LootChancesController(c.table).Pick(dice.Value(), c.firstRow);
            ++counts[{row.itemRarity, row.cards}];
        }
        // The sizes are compared before counts[yield] below can insert missing yields; a yield
        // outside the list fails here.
        EXPECT_EQ(counts.size(), c.percents.size()) << c.name;
        for (const auto& [yield, percent] : c.percents) {
            const double expected = DRAWS * percent / 100;
            // Four standard deviations of slack: 0.1% of 200,000 draws is 200, give or take about
            // 57.
            EXPECT_NEAR(counts[yield], expected, 4 * std::sqrt(expected)) << c.name << ", " << percent << "%";
        }
    }
}

TEST(LootChancesTest, BoundariesAndOddRangesStayInsideTheTable) {
    static constexpr LootChance TABLE[] = {{0.25f}, {0.25f}, {0.25f}, {0.25f}};
    struct Case {
        float draw;
        int first;
        int end;
        int row;
    };
    // A draw equal to a row's cumulative chance still belongs to that row, so 0.25 gives row 0 and
    // 0.26 row 1. Both ends of a range are inclusive, -1 leaves an end open, and 99 is cut to the
    // last row.
    for (const Case& c : {Case{0, -1, -1, 0},
                          {0.25f, -1, -1, 0},
                          {0.26f, -1, -1, 1},
                          {1, -1, -1, 3},
                          {1, 0, 1, 1},
                          {0, 2, 99, 2},
                          {1, 2, 99, 3},
                          {0, 99, -1, 3},
                          {0.5f, 3, 1, 1}}) {
        EXPECT_EQ(&LootChancesController(TABLE).Pick(c.draw, c.first, c.end) - TABLE, c.row)
            << c.draw << " in " << c.first << ".." << c.end;
    }
}

TEST(LootChancesTest, AfterFiveBoxesItemsStopWhileTheyAreHalfOfAll) {
    // Three items in six boxes is exactly half and still stops items; three in seven lifts the
    // stop, and four boxes are too few to start it.
    const std::pair<std::string, bool> histories[] = {
        {"iiii", false}, {"iiicc", true}, {"iiccc", false}, {"iiiccc", true}, {"iiicccc", false}};
    for (const auto& [history, onlyCards] : histories) {
        ItemShareLimit limit;
        for (const char box : history) {
            limit.CountBox(box == 'i');
        }
        EXPECT_EQ(limit.AllowsOnlyCards(), onlyCards) << history;
    }
}

} // namespace
} // namespace game
