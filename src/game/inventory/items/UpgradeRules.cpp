#include "game/inventory/items/UpgradeRules.h"

#include "game/core/MyFirebaseRemoteConfig.h"
#include "game/core/save/PlayerPrefsController.h"
#include "game/inventory/loot/UpgradeCardsController.h"
#include "game/player/items/EquipItem.h"

namespace game::upgrade {
namespace {

bool IsOdd(int number) {
    return number % 2 != 0;
}

bool GroupCanGrow(std::span<const EquipmentSpec> specs, bool odd) {
    return std::ranges::any_of(specs, [odd](const EquipmentSpec& spec) {
        return spec.canUpgrade() && IsOdd(spec.itemSpecID) == odd;
    });
}

} // namespace

Price PriceAt(int level) {
    constexpr UpgradeCosts COSTS = MyFirebaseRemoteConfig::upgrade_costs;
    static_assert(COSTS.increase_every_x_levels > 0);
    const int steps = 1 + level / COSTS.increase_every_x_levels;
    const int64_t coins = int64_t{steps} * COSTS.start_amount;
    return {.coins = static_cast<int>(std::min<int64_t>(coins, COSTS.maximum_amount)), .cards = steps};
}

bool CanGrow(const EquipItem& item) {
    return std::ranges::any_of(item.upgradeableSpecs, &EquipmentSpec::canUpgrade);
}

bool HasCoinsFor(const EquipItem& item) {
    return PlayerPrefsController::golda >= PriceAt(item.currUpgradeLevel()).coins;
}

bool HasCardsFor(const EquipItem& item) {
    const int cards = PriceAt(item.currUpgradeLevel()).cards;
    return UpgradeCardsController::inst->CheckIfEnoughUpCards(item.equipType, cards);
}

std::vector<int> ShareLevels(std::span<const EquipmentSpec> specs, int level, int addLevels) {
    std::vector<int> shares;
    for (const EquipmentSpec& spec : specs) {
        const bool odd = IsOdd(spec.itemSpecID);
        const bool goesFirst = odd != IsOdd(level);
        const int share = GroupCanGrow(specs, !odd) ? (addLevels + (goesFirst ? 1 : 0)) / 2 : addLevels;
        shares.push_back(spec.canUpgrade() ? share : 0);
    }
    return shares;
}

std::vector<std::string> Raise(EquipItem& item, int addLevels) {
    const std::vector<int> shares = ShareLevels(item.upgradeableSpecs, item.currUpgradeLevel(), addLevels);
    std::vector<std::string> gains;
    for (size_t i = 0; i < shares.size(); ++i) {
        gains.push_back(shares[i] > 0 ? item.upgradeableSpecs[i].Upgrade(shares[i]) : "");
    }
    item.SetCurrUpgradeLevel(item.currUpgradeLevel() + addLevels);
    return gains;
}

} // namespace game::upgrade
