#pragma once

#include <vector>

#include "game/player/items/EquipmentSpec.h"
#include "game/player/items/Loot.h"

namespace game {

// The item that a kind of box announces in advance, and the saved count of boxes until it comes.
class LootGuaranteeItem : public Component {
public:
    void Bind(Fields& fields) override;
    void Init(LootBoxType type) { lootBoxType = type; }

    // Makes sure that an item is announced.
    void CheckAndPrepareGuarantee();
    // Counts one opened box. On the last it gives the player the item, and announces another.
    std::vector<Loot> TryGetGuarantee();

    int rarLvl() const { return rarity; }
    int stepsLeft() const; // The paying box included.
    // The catalogue's base item, and its stats as they will be.
    const EquipItem& guarantItem() const;
    std::vector<EquipmentSpec> specs() const;

private:
    int rarity = 1;
    int steps = 10;

    LootBoxType lootBoxType = LootBoxType::SIMPLE;
    Ref<EquipItem> announced;
};

} // namespace game
