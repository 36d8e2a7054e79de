#pragma once

#include <span>
#include <vector>

#include "game/Prelude.h"

namespace game {

class EquipItem;

// Three items of one model and rarity become one of the next rarity.
namespace merge {

constexpr int GROUP_SIZE = 3;

// Both are unlocked, and of one model and rarity.
bool AreAlike(const EquipItem& a, const EquipItem& b);

// The owned items that are alike with `item`, itself included, in the pools' order.
std::vector<EquipItem*> GroupOf(const EquipItem& item);

// Every owned item whose group is large enough.
std::vector<Ref<EquipItem>> MergeableItems();

// The one with the highest level: the `favourite` among equals, or else the first.
EquipItem* Survivor(std::span<EquipItem* const> items, EquipItem* favourite);

// Raises the survivor's rarity, and takes the others off the robot and out of the game. All of it is saved.
void Fuse(std::span<EquipItem* const> items, EquipItem& survivor);

} // namespace merge
} // namespace game
