#pragma once

#include "game/Prelude.h"

namespace game {

class EquipItem;

// What gives an item that the pools make above the lowest level its stats' levels. The item screen derives
// from it and puts itself in `inst` when it is initialised.
class NewItemUpgrader : public Component {
public:
    static inline Ref<NewItemUpgrader> inst;

    // Raises `newItem` from `minLevel` to `newLvl` for nothing and without a show.
    virtual void UpgradeNewItem(EquipItem& newItem, int newLvl, int minLevel) = 0;
};

} // namespace game
