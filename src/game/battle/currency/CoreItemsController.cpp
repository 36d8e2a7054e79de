/*
 * Turns a broken part into cores. TryCollectCore settles whether the part pays and how much, then
 * CollectCore credits the save and the level's tally before it sends one pickup per core from a
 * pool. The amount is therefore settled before a pickup sets off. Bind has to come before
 * OnCreate, which starts the pool with the bound item.
 */
#include "game/battle/currency/CoreItemsController.h"

#include "game/battle/currency/CoreItem.h"
#include "game/battle/hud/Scope.h"
#include "game/core/MyFirebaseRemoteConfig.h"
#include "game/core/save/PlayerPrefsController.h"

namespace game {
namespace {

constexpr int MIN_CHANCE = 20;
constexpr int MAX_CHANCE = 80;

// Somewhere between the enemy and the player.
Vec3 DrawMiddlePoint() {
    RandomStream& dice = Random::Effects();
    return {dice.Range(-1.0f, 1.0f), dice.Range(2.4f, 3.2f), dice.Range(1.0f, 2.0f)};
}

} // namespace

int CoreItemsController::DropChance(float multiplier) {
    // The clamp leaves luck a part at both ends: with a base of 30, a multiplier of 0.5 gives 15
    // and is raised to 20, while 3 gives 90 and is cut to 80.
    const int chance = RoundToInt(MyFirebaseRemoteConfig::chances_to_get_core_per_body_part * multiplier);
    return std::clamp(chance, MIN_CHANCE, MAX_CHANCE);
}

int CoreItemsController::DropSize(int roll) {
    const ChancesForCores& chances = MyFirebaseRemoteConfig::chances_for_cores;
    if (!chances.enable) {
        return 1;
    }
    if (roll < chances.large_amount_percent) {
        return chances.large_amount;
    }
    // The shares stack from 0 up: with 10 percent large and 30 medium, rolls 0 to 9 are large, 10
    // to 39 medium and the rest small.
    const bool isMedium = roll < chances.large_amount_percent + chances.medium_amount_percent;
    return isMedium ? chances.medium_amount : chances.small_amount;
}

void CoreItemsController::Bind(Fields& fields) {
    fields.Required("coreItem", coreItem);
}

void CoreItemsController::OnCreate() {
    inst = this;
    coreItem->Owner().SetActive(false);
    coreItems = {coreItem};
}

void CoreItemsController::TryCollectCore(Vec3 posFrom, float coreCollectChanceMultiplier,
                                         bool isCoreBoosted) {
    Scope::inst->ShowHitCross(HitCrossMode::PART_BROKEN);
    if (isCoreBoosted) {
        CollectCore(posFrom, MyFirebaseRemoteConfig::core_boosted_amount);
        boostedCoresCollected.Raise();
    } else if (Random::Range(0, 100) < DropChance(coreCollectChanceMultiplier)) {
        CollectCore(posFrom, DropSize(Random::Range(0, 100)));
    }
}

void CoreItemsController::CollectCore(Vec3 posFrom, int coresCount) {
    PlayerPrefsController::AddCores(coresCount, false, false);
    coresCollectedOnLevel += coresCount;
    for (int i = 0; i < coresCount; ++i) {
        // Counted afresh for each core, since the pickup sent in the pass before is now in the
        // queue itself.
        const auto flyingOut =
            std::ranges::count_if(coreItems, [](const Ref<CoreItem>& item) { return item->IsFlyingOut(); });
        GetCoreItem().Show(Owner().ToLocal(posFrom), DrawMiddlePoint(), static_cast<int>(flyingOut));
    }
}

CoreItem& CoreItemsController::GetCoreItem() {
    const auto free =
        std::ranges::find_if(coreItems, [](const Ref<CoreItem>& item) { return item->IsFree(); });
    if (free != coreItems.end()) {
        return **free;
    }
    Node& copy = coreItem->Owner().Clone();
    copy.SetActive(false);
    return *coreItems.emplace_back(&copy.Require<CoreItem>());
}

} // namespace game
