#pragma once

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>

#include "game/core/save/PlayerPrefsController.h"
#include "game/player/items/EquipTypePoolsController.h"

namespace game {

// The catalogue's ids.
namespace item {
enum : int {
    KNUCKLES,
    GAUNTLET,
    HAMMER,
    AXE,
    SWORD,
    BIG_SWORD,
    ROCKET_LAUNCHER,
    PLASMA_GUN,
    MINIGUN,
    ENERGY_SHIELD,
    DEFLECTOR,
    HANDS_SHIELD,
    PLAIN_SHIELD,
    ARMOUR_TOP,
    ARMOUR_BOTTOM,
    COUNT
};

// Those that strike and those that guard, for the tests that go through each of a kind. Every item is in one.
constexpr auto WEAPONS = std::to_array<int>(
    {KNUCKLES, GAUNTLET, HAMMER, AXE, SWORD, BIG_SWORD, ROCKET_LAUNCHER, PLASMA_GUN, MINIGUN});
constexpr auto GUARDS =
    std::to_array<int>({ENERGY_SHIELD, DEFLECTOR, HANDS_SHIELD, PLAIN_SHIELD, ARMOUR_TOP, ARMOUR_BOTTOM});
static_assert(WEAPONS.size() + GUARDS.size() == COUNT, "put the new item among the weapons or the guards");
} // namespace item

// These two write the save, so they count from the next boot.

inline ItemID SaveOwned(int baseID, int rarity = 1) {
    return {baseID, EquipTypePoolsController::CreateSilentItem(baseID, rarity)};
}

inline ItemID SaveWorn(int baseID, EquipSlotType slot, int rarity = 1) {
    const ItemID id = SaveOwned(baseID, rarity);
    PlayerPrefsController::SetEquipSlot_SelectedItemID(slot, id);
    return id;
}

// A new item in the running game, as if from a box.
inline EquipItem& LootItem(int baseID, int rarity = 1) {
    EquipTypePoolsController& pools = *EquipTypePoolsController::inst;
    // By id, since the catalogue lists its cards by kind and not always in the order of their ids.
    const auto model = std::ranges::find(pools.itemsPrefabs(), baseID,
                                         [](const EquipItem* item) { return item->GetUniqueID(); });
    if (model == pools.itemsPrefabs().end()) {
        throw std::out_of_range("no item has the id " + std::to_string(baseID));
    }
    return *pools.GenerateLoot(*model, rarity, true).front().lootedItem;
}

} // namespace game
