#pragma once

#include "game/inventory/loot/LootChancesController.h"

// What the boxes hold. The panels in assets/inventory/loot_boxes/descriptions.yaml tell the player the same.

namespace game::loot_tables {

constexpr LootChance Item(float weight, int rarity) {
    return {weight, rarity, 0};
}

constexpr LootChance Cards(float weight, int count) {
    return {weight, 0, count};
}

constexpr LootChance Nothing(float weight) {
    return {weight, 0, 0};
}

inline constexpr LootChance SIMPLE[] = {Item(0.35f, 1),  Item(0.1f, 2),  Item(0.009f, 3), Item(0.001f, 4),
                                        Cards(0.15f, 1), Cards(0.2f, 2), Cards(0.15f, 3), Cards(0.04f, 5)};
inline constexpr int SIMPLE_FIRST_CARD_ROW = 4;

// The better boxes always hold an item, and draw from a second table for what comes with it.
inline constexpr LootChance ADVANCED[] = {Item(0.35f, 1), Item(0.5f, 2), Item(0.145f, 3), Item(0.005f, 4)};
inline constexpr LootChance ADVANCED_EXTRA[] = {Nothing(0.5f), Cards(0.15f, 1), Cards(0.2f, 2),
                                                Cards(0.1f, 3), Cards(0.05f, 5)};

inline constexpr LootChance ULTRA[] = {Item(0.2f, 1), Item(0.5f, 2), Item(0.28f, 3), Item(0.02f, 4)};
inline constexpr LootChance ULTRA_EXTRA[] = {Nothing(0.3f), Cards(0.2f, 1), Cards(0.25f, 2), Cards(0.15f, 3),
                                             Cards(0.1f, 5)};

} // namespace game::loot_tables
