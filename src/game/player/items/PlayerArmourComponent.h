#pragma once

#include "game/player/damage/Vitals.h"
#include "game/player/items/AbstractEquipment.h"
#include "game/player/items/OutlineFlash.h"

namespace game {

// A piece of upper or lower armour. Each child of its node is a plate, named after the bone of the robot
// that it rides on.
class PlayerArmourComponent : public AbstractEquipment {
public:
    void Bind(Fields& fields) override;

    void Init() override { Disable(); }
    void SelectThisEquip() override { GiveToPlayer(this); }
    void Unselect() override { GiveToPlayer(nullptr); }

    // These show and hide it.
    void Prepare();
    void Disable() { Owner().SetActive(false); }

    ArmourStats Stats() const;

private:
    void LateUpdate() override;

    void GiveToPlayer(PlayerArmourComponent* piece) const;

    bool armourIsTop = true;
    std::vector<Ref<Node>> bones; // Of the plates, in their order.
    OutlineFlash outlineFlash;
};

} // namespace game
