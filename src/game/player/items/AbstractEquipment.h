#pragma once

#include "game/Prelude.h"

namespace game {

class EquipItem;

// The robot's side of an item: its model, and what it does in a fight. There is one for each base item,
// shared by all owned copies; the slot that wears a copy binds it here.
class AbstractEquipment : public Component {
public:
    // Damages and shares are stored as the player reads them, a hundred times what a fight works with.
    static constexpr float DAMAGE_DISPLAY_SCALE = 100;

    // Once, from the item pools.
    virtual void Init() = 0;
    virtual void SelectThisEquip() = 0;
    virtual void Unselect() = 0;

    // Set before SelectThisEquip and cleared after Unselect.
    Ref<EquipItem> equipItem;

protected:
    // A stat of the bound item: as it is, and brought down from display scale.
    float Spec(int specID) const;
    float ScaledSpec(int specID) const { return Spec(specID) / DAMAGE_DISPLAY_SCALE; }
};

} // namespace game
