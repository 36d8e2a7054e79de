/*
 * Prices an item's next upgrade from its current level and the configured costs, and compares that
 * price with the player's coins and cards; nothing is spent here.
 */
#include "game/inventory/items/UpgradeRules.h"

#include <algorithm>

#include "game/core/MyFirebaseRemoteConfig.h"
#include "game/core/save/PlayerPrefsController.h"
#include "game/inventory/loot/UpgradeCardsController.h"
#include "game/player/items/EquipItem.h"

namespace game::upgrade {

Price PriceAt(int level) {
    constexpr UpgradeCosts COSTS = MyFirebaseRemoteConfig::upgrade_costs;
    static_assert(COSTS.increase_every_x_levels > 0);
    // Whole division raises the price in stairs: with an interval of 5, levels 0 to 4 give 1 step
    // and level 5 gives 2.
    const int steps = 1 + level / COSTS.increase_every_x_levels;
    // The 64-bit product reaches the cap without overflowing first.
    const int64_t coins = int64_t{steps} * COSTS.start_amount;
    return {.coins = static_cast<int>(std::min<int64_t>(coins, COSTS.maximum_amount)), .cards = steps};
}

bool HasCoinsFor(const EquipItem& item) {
    return PlayerPrefsController::golda >= PriceAt(item.currUpgradeLevel()).coins;
}

bool HasCardsFor(const EquipItem& item) {
    const int cards = PriceAt(item.currUpgradeLevel()).cards;
    return UpgradeCardsController::inst->CheckIfEnoughUpCards(item.Kind(), cards);
}

} // namespace game::upgrade
