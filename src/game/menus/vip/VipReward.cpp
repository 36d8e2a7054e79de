/*
 * Turns a VIP level into the amounts of a reward, taken from the offer setup.
 */
#include "game/menus/vip/VipReward.h"

#include "game/core/MyFirebaseRemoteConfig.h"

namespace game {
namespace {

constexpr SubscriptionOfferSetup SETUP = MyFirebaseRemoteConfig::subscription_offer_setup;

constexpr int LOOK_LEVEL = 1;
constexpr int BOXES_LEVEL = 2;
constexpr int COINS_LEVEL = 3;
constexpr int CORES_LEVEL = 4;

} // namespace

VipReward VipReward::Gift(int vipLevel) {
    // A gift holds just what its own level adds: level 3 brings coins, but neither boxes nor the
    // look.
    return {.look = vipLevel == LOOK_LEVEL,
            .boxes = vipLevel == BOXES_LEVEL ? SETUP.offer_x_advanced_loot_boxes : 0,
            .coins = vipLevel == COINS_LEVEL ? SETUP.offer_x_daily_coins : 0,
            .cores = vipLevel == CORES_LEVEL ? SETUP.offer_x_daily_cores : 0};
}

VipReward VipReward::Periodic(int vipLevel) {
    // Here a level keeps what the lower ones gave, so level 4 pays both coins and cores. The look
    // and boxes stay at their empty defaults.
    return {.coins = vipLevel >= COINS_LEVEL ? SETUP.offer_x_daily_coins : 0,
            .cores = vipLevel >= CORES_LEVEL ? SETUP.offer_x_daily_cores : 0};
}

} // namespace game
