#pragma once

#include "game/Prelude.h"
#include "game/core/save/SavedTypes.h"

namespace engine {
class ParticleSystem;
}

namespace game {

// The flourish on the robot when it is given a new item, or repaired.
class UpgradeFX : public Component {
public:
    enum class Mode { WEAPON, MELEE, BODY, REPAIR };

    static inline Ref<UpgradeFX> inst;

    void Bind(Fields& fields) override;

    void Play(EquipSlotType slot, bool withUpgradeSFX);
    void Play(Mode mode, bool withUpgradeSFX);

private:
    void OnCreate() override { inst = this; }

    Ref<ParticleSystem> handFX;
    Ref<ParticleSystem> repairFX;
    Vec3 posWeapon;
    Vec3 posMelee;
};

} // namespace game
