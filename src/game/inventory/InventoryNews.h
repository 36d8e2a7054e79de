#pragma once

#include "engine/base/Signal.h"
#include "game/Prelude.h"

namespace game {

// What the inventory's screens announce to the menus, which open them and so know them: that the tab bar's
// badges may be out of date, and that the player wants what only the shop or the VIP pack sells.
class InventoryNews {
public:
    // Something was seen, found or put away: the inventory's tab looks at its badges again.
    static inline Signal<> itemsChanged;
    // An item was upgraded; true while some item can still be. The coins that it took may leave a box on
    // the boxes' tab out of reach, too.
    static inline Signal<bool> upgraded;
    // A merge is done; true while another can be made.
    static inline Signal<bool> merged;
    // Short of coins or cores: the shop comes up over everything, and the action runs as it starts to close.
    static inline Signal<Action> shopAsked;
    // A look that only the VIP pack unlocks.
    static inline Signal<> vipAsked;
};

} // namespace game
