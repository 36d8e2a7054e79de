#pragma once

#include "game/player/items/ItemLevels.h"

namespace game {

class EquipItem;

// What it costs to raise an item's level. What that does to its stats is in ItemLevels.h.
namespace upgrade {

struct Price {
    int coins = 0;
    int cards = 0;

    bool operator==(const Price&) const = default;
};

// Of the step from `level` to the next.
Price PriceAt(int level);

bool HasCoinsFor(const EquipItem& item);
bool HasCardsFor(const EquipItem& item);

} // namespace upgrade
} // namespace game
