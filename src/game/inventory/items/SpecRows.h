#pragma once

#include "game/Prelude.h"

namespace game {

class EquipItem;
class EquipmentSpec;

// The table of an item's stats, for any screen that shows one. Its children are the rows, of which it needs
// as many as an item has stats. It places them one under the other, and itself so that those shown are
// centred on its parent's middle.
class SpecRows : public Component {
public:
    void Show(const EquipItem& item);
    void Show(const std::vector<EquipmentSpec>& specs);
    // Prepared for the item's stats, and all hidden.
    void Park(const EquipItem& item);
    // `gains` has a text for each stat, empty for those that did not rise.
    void ShowGains(const EquipItem& item, const std::vector<std::string>& gains);
    // The values that a merge would give.
    void ShowNextRarity(const EquipItem& item);
};

} // namespace game
