#pragma once

#include "game/player/items/EquipSlotsController.h"

namespace game {

// A place on the robot's arm that holds one weapon of a family, or none. Each hand has one for melee
// weapons and one for guns.
template <class Weapon>
class WeaponSocket : public Component {
public:
    void Init(bool isRight) { handRight = isRight; }

    Weapon* weapon() const { return held; }
    bool hasWeapon() const { return held; }
    bool IsRight() const { return handRight; }

    void DisableWeapon() { Forward(&Weapon::Disable); }

protected:
    void Forward(void (Weapon::*call)()) const {
        if (held) {
            (held.Get()->*call)();
        }
    }

    // Takes what this hand's slot holds, if it is of the family. A two-handed weapon is the right hand's.
    void TakeFromSlot() {
        const EquipSlot& slot = EquipSlotsController::inst->HandSlot(handRight);
        if (auto* worn = dynamic_cast<Weapon*>(slot.itemAbstractEquipment())) {
            held = worn;
        }
        if (!handRight && slot.HoldsTwoHandedItem()) {
            held = nullptr;
        }
    }

    Ref<Weapon> held;

private:
    bool handRight = false;
};

} // namespace game
