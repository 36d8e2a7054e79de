/*
 * Gives LootBoxSeller its terms for the advanced box, which adds an extra table to the main one
 * and names a video position; the selling and opening are the base's work.
 */
#pragma once

#include "game/core/MyFirebaseRemoteConfig.h"
#include "game/inventory/loot/LootTables.h"
#include "game/inventory/loot_boxes/modules/LootBoxSeller.h"

namespace game {

// The blue box's module: one box for cores, or for a video.
class LootBoxSM_buyAdvanced : public LootBoxSeller {
public:
    static inline Ref<LootBoxSM_buyAdvanced> inst;

    // Naming a video position makes the base's Bind require the video button and its cooldown
    // timer.
    LootBoxSM_buyAdvanced()
        : LootBoxSeller({.type = LootBoxType::ADVANCED,
                         .price = MyFirebaseRemoteConfig::blue_box_price_cores,
                         .main = loot_tables::ADVANCED,
                         .extra = loot_tables::ADVANCED_EXTRA,
                         .videoPosition = "mission_qrtb"}) {}

    // Sets inst before the base's Init, so it can already be used while that runs.
    void Init() override {
        inst = this;
        LootBoxSeller::Init();
    }
};

} // namespace game
