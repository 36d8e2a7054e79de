#pragma once

#include <string>

#include "engine/render/Texture.h"
#include "game/Prelude.h"

namespace game {

class EquipItem;

enum class LootType { UPCARD, EQUIP };

// One thing that a box or a reward gives: an item, or some upgrade cards of one kind.
struct Loot {
    LootType lootType = LootType::UPCARD;
    Ref<EquipItem> lootedItem;

    // Of upgrade cards.
    int secondaryType = 0; // Their kind.
    TexturePtr itemImg;
    std::string itemName;
    int quantity = 1;
};

} // namespace game
