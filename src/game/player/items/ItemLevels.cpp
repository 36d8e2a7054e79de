/*
 * Splits an item's new levels between its stats with odd and even ids, then applies the shares.
 * Raise goes through RaiseSpecs, which takes its shares from ShareLevels.
 */
#include "game/player/items/ItemLevels.h"

#include <algorithm>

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

bool CanGrow(const EquipItem& item) {
    return std::ranges::any_of(item.Specs(), &EquipmentSpec::canUpgrade);
}

std::vector<int> ShareLevels(std::span<const EquipmentSpec> specs, int level, int addLevels) {
    std::vector<int> shares;
    for (const EquipmentSpec& spec : specs) {
        const bool odd = IsOdd(spec.itemSpecID);
        const bool goesFirst = odd != IsOdd(level);
        // Adding 3 from level 4 gives each odd stat (3 + 1) / 2 = 2 and each even one 1; from
        // level 5 it is the other way round.
        const int share = GroupCanGrow(specs, !odd) ? (addLevels + (goesFirst ? 1 : 0)) / 2 : addLevels;
        shares.push_back(spec.canUpgrade() ? share : 0);
    }
    return shares;
}

std::vector<std::string> RaiseSpecs(EquipItem& item, int addLevels) {
    // All shares are settled before the first stat rises, as a stat that reaches its top would
    // change the split.
    const std::vector<int> shares = ShareLevels(item.Specs(), item.currUpgradeLevel(), addLevels);
    std::vector<std::string> gains;
    for (size_t i = 0; i < shares.size(); ++i) {
        gains.push_back(shares[i] > 0 ? item.UpgradeSpec(i, shares[i]) : "");
    }
    return gains;
}

std::vector<std::string> Raise(EquipItem& item, int addLevels) {
    // The stats come first, because their turn depends on the level before the rise.
    std::vector<std::string> gains = RaiseSpecs(item, addLevels);
    item.SetCurrUpgradeLevel(item.currUpgradeLevel() + addLevels);
    return gains;
}

} // namespace game::upgrade
