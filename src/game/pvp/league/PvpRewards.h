#pragma once

#include "game/Prelude.h"
#include "game/core/save/SavedTypes.h"

namespace game {

// A place to reach during the week, and what reaching it pays once.
struct PvpMilestoneReward {
    int placeFrom = 1; // Reached at this place or a better one.
    int milestone_coins = 0;
    int milestone_cores = 0;

    void Bind(Fields& fields) {
        fields.Required("placeFrom", placeFrom);
        fields.Optional("milestone_coins", milestone_coins);
        fields.Optional("milestone_cores", milestone_cores);
    }
};

// What a final place of the week pays, for the places down to `placeFrom`.
struct PvpWeeklyReward {
    struct LootBoxReward {
        LootBoxType lootBoxType = LootBoxType::ADVANCED;
        int quantity = 0;

        void Bind(Fields& fields) {
            fields.Required("lootBoxType", lootBoxType);
            fields.Required("quantity", quantity);
        }
    };

    int placeFrom = 1;
    int coins = 0;
    int cores = 0;
    LootBoxReward lootBoxReward;
    int itemOfRarityLvl = -1; // -1 for no item.

    void Bind(Fields& fields) {
        fields.Required("placeFrom", placeFrom);
        fields.Optional("coins", coins);
        fields.Optional("cores", cores);
        fields.Optional("lootBoxReward", lootBoxReward);
        fields.Optional("itemOfRarityLvl", itemOfRarityLvl);
    }
};

} // namespace game
