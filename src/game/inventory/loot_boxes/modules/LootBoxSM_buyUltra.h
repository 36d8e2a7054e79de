/*
 * Gives LootBoxSeller its terms for the ultra box, with a main and an extra table but no video
 * position, so the base asks for no video button or timer.
 */
#pragma once

#include "game/core/MyFirebaseRemoteConfig.h"
#include "game/inventory/loot/LootTables.h"
#include "game/inventory/loot_boxes/modules/LootBoxSeller.h"

namespace game {

// The red box's module, which only takes cores.
class LootBoxSM_buyUltra : public LootBoxSeller {
public:
    static inline Ref<LootBoxSM_buyUltra> inst;

    LootBoxSM_buyUltra()
        : LootBoxSeller({.type = LootBoxType::ULTRA,
                         .price = MyFirebaseRemoteConfig::red_box_price_cores,
                         .main = loot_tables::ULTRA,
                         .extra = loot_tables::ULTRA_EXTRA}) {}

    void Init() override {
        // Ahead of the base's Init, so that inst is already set for whatever runs there.
        inst = this;
        LootBoxSeller::Init();
    }
};

} // namespace game
