#pragma once

#include <array>
#include <utility>

#include "game/core/save/SavedTypes.h"

namespace game {

// How many cores a drop gives: a roll of 0..99 falls into the large share, the medium one or the rest.
struct ChancesForCores {
    bool enable = true; // Otherwise always 1.
    int large_amount = 5;
    int large_amount_percent = 10;
    int medium_amount = 3;
    int medium_amount_percent = 30;
    int small_amount = 1;
};

// The coins for an item upgrade: the start amount once more every few levels, up to the maximum.
struct UpgradeCosts {
    int start_amount = 100;
    int increase_every_x_levels = 3;
    int maximum_amount = 1000;
};

// What the VIP pack pays.
struct SubscriptionOfferSetup {
    int offer_x_daily_coins = 1000;
    int offer_x_daily_cores = 40;
    int offer_x_advanced_loot_boxes = 4;
};

// The balance table: prices, rewards, cooldowns and growth. Nothing is fetched; these are the values.
struct MyFirebaseRemoteConfig {
    // Enemies
    static constexpr float damage_grow_every_level = 0.07f;
    static constexpr float enemyLifeIncrease_every_level = 0.1f;

    // Fights
    static constexpr int banner_grace_level = 3;
    static constexpr int chances_to_get_core_per_body_part = 50; // Percent.
    static constexpr ChancesForCores chances_for_cores{};
    static constexpr int core_boosted_amount = 10;
    static constexpr int revive_price_cores = 10;

    // Items and loot boxes
    static constexpr UpgradeCosts upgrade_costs{};
    static constexpr int how_many_free_box_per_RV = 3;
    static constexpr int cooldown_after_RV_get3boxes = 30; // Minutes.
    static constexpr int green_box_price_cores = 10;
    static constexpr int blue_box_price_cores = 50;
    static constexpr int red_box_price_cores = 200;

    // Shop and VIP pack
    static constexpr int cooldown_after_RV_special_offer = 30; // Minutes.
    static constexpr int coins_for_RV_special_offer = 500;
    static constexpr int cores_for_RV_special_offer = 30;
    static constexpr int POPUP_subscription_first_promo_after_level_x = 5;
    static constexpr int POPUP_starterpack_subscription_promo_every_x_levels = 10;
    static constexpr SubscriptionOfferSetup subscription_offer_setup{};

    // Map and league
    static constexpr float cards_from_patrol_per_hour = 2;
    static constexpr int enemy_weaken_cooldown_minutes = 30;
    static constexpr int enemy_weaken_times = 3;
    static constexpr int boss_after_mission_packs = 5;
    static constexpr std::array<std::pair<PlanetType, int>, 5> prices_medals_planets{{
        {PlanetType::EARTH, 0},
        {PlanetType::MOON, 200},
        {PlanetType::ALIEN_1, 500},
        {PlanetType::ALIEN_2, 1000},
        {PlanetType::ALIEN_3, 2000},
    }};
    static constexpr int PVP_feature_unlocked_at_x_medals = 100;

    // Where the values would come from outside. They are fixed, so there is nothing to fetch.
    static void GetMyValues() {}
};

} // namespace game
