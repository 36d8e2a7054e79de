#pragma once

#include <span>
#include <vector>

#include "game/player/items/Loot.h"

namespace game {

// A row of a chance table: its weight, and what it gives. With neither an item nor cards it gives nothing.
struct LootChance {
    float chancePercent = 0;
    int itemRarity = 0;
    int cards = 0;
};

// The weighted draw from a table. It takes the rows from `startChanceID` to `endChanceID`, both included;
// an end that is not in the table means the table's own.
class LootChancesController {
public:
    constexpr explicit LootChancesController(std::span<const LootChance> chances) : chances(chances) {}

    // The row at `draw`, 0..1, of the way through the weights. A boundary belongs to the row before it.
    const LootChance& Pick(float draw, int startChanceID = -1, int endChanceID = -1) const;

    // Draws a row and gives its loot to the player.
    std::vector<Loot> Seed(int startChanceID = -1, int endChanceID = -1) const;

private:
    std::span<const LootChance> chances;
};

} // namespace game
