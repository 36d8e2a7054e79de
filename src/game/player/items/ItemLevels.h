#pragma once

#include <span>
#include <string>
#include <vector>

#include "game/player/items/EquipmentSpec.h"

namespace game {

class EquipItem;

// How an item's level is shared among its stats as it rises. What a rise costs is the inventory's.
namespace upgrade {

// At least one of its stats is short of its top.
bool CanGrow(const EquipItem& item);

// The levels that each stat gets when an item rises by `addLevels` from `level`. The even and the odd ids
// take turns, until one group is at its top and the other gets them all.
std::vector<int> ShareLevels(std::span<const EquipmentSpec> specs, int level, int addLevels);

// Shares `addLevels` among the item's stats from its current level and saves them, free of charge, leaving
// the item's level as it is. Returns each stat's gain as text, empty where it got nothing.
std::vector<std::string> RaiseSpecs(EquipItem& item, int addLevels);
// As RaiseSpecs, and the item's level goes up by as much.
std::vector<std::string> Raise(EquipItem& item, int addLevels);

} // namespace upgrade
} // namespace game
