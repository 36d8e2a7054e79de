/*
 * Draws one row of a weighted table and hands what it names to the item pools or the card
 * controller.
 */
#include "game/inventory/loot/LootChancesController.h"

#include "game/inventory/loot/UpgradeCardsController.h"
#include "game/player/items/EquipTypePoolsController.h"

namespace game {

const LootChance& LootChancesController::Pick(float draw, int startChanceID, int endChanceID) const {
    const int last = static_cast<int>(chances.size()) - 1;
    const int first = std::clamp(startChanceID, 0, last);
    const int end = endChanceID < 0 ? last : std::min(endChanceID, last);

    float total = 0;
    for (int row = first; row <= end; ++row) {
        total += chances[row].chancePercent;
    }
    // Weights need not add up to 1, as the draw is scaled by their sum. From row 4 of SIMPLE they
    // total 0.54, so a draw of 0.5 seeks 0.27: 0.15 falls short, 0.35 reaches it, and row 5 is
    // picked.
    float reached = 0;
    for (int row = first; row < end; ++row) {
        reached += chances[row].chancePercent;
        if (reached >= draw * total) {
            return chances[row];
        }
    }
    // The last row is not tested, so rounding in the sums cannot leave a draw without a row.
    return chances[end];
}

std::vector<Loot> LootChancesController::Seed(int startChanceID, int endChanceID) const {
    const LootChance& row = Pick(Random::Value(), startChanceID, endChanceID);
    if (row.itemRarity > 0) {
        return EquipTypePoolsController::inst->GenerateLoot(nullptr, row.itemRarity, false);
    }
    return row.cards > 0 ? UpgradeCardsController::inst->GenerateLoot(row.cards) : std::vector<Loot>();
}

} // namespace game
