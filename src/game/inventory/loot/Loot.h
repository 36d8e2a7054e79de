#pragma once

#include "game/Prelude.h"

namespace game {

class EquipItem;

enum class LootType { UPCARD, EQUIP };

// One thing that a box or a reward gives: an item, or some upgrade cards.
struct Loot {
    LootType lootType = LootType::UPCARD;
    int secondaryType = 0; // The kind of the upgrade cards.
    Ref<EquipItem> lootedItem;
    int quantity = 1;
};

} // namespace game
