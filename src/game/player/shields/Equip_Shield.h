#pragma once

#include "game/core/values/FightTypes.h"
#include "game/player/items/AbstractEquipment.h"

namespace game {

enum class ShieldType { DEFAULT, ENERGY };

// What the player blocks with. Its type tells the player controller which rules a block follows.
class Equip_Shield : public AbstractEquipment {
public:
    void Init() override {}
    // The plain shield binds itself as well, so that once it is taken off it stops answering for the
    // player's defense, instead of lingering until another shield is put on.
    void SelectThisEquip() override;
    void Unselect() override;

    // Another shield takes its place.
    virtual void Disable() {}
    // Also after a revive.
    virtual void OnLevelStart() {}
    virtual void OnLevelFinish() {}
    virtual void OnKnockout() {}

    // False refuses the block.
    virtual bool CheckBlockStart();
    virtual void OnBlockEnd() { isActive = false; }
    // Returns the damage that gets through, and clears `blocking` if the shield gives out.
    virtual float OnTakeDamage(float /*damage*/, bool /*perfect*/, DamageType, bool& /*blocking*/) {
        return 0;
    }
    virtual void TryPlayEnergyBlockedSound(bool /*perfect*/) {}

    // It is blocking now. Only an energy shield keeps this true to life.
    bool active() const { return isActive; }

    float GetDefense() const { return ScaledSpec(0); }
    float GetEnergy() const { return ScaledSpec(1); }
    float GetRegenerationSpeed() const { return ScaledSpec(2); }

    const ShieldType shieldType;

protected:
    explicit Equip_Shield(ShieldType shieldType) : shieldType(shieldType) {}

private:
    bool isActive = false;
};

} // namespace game
