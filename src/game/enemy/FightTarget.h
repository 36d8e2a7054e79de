#pragma once

#include "game/Prelude.h"
#include "game/core/values/FightTypes.h"

namespace game {

// The player's robot as the enemies see it: how hard it hits and how much it holds, which they are rolled
// against, what it is doing now, which they answer, and the blows that they land on it. The player's
// controller derives from it and puts itself in `inst` when it is made, so that no enemy includes the player.
class FightTarget : public Component {
public:
    static inline Ref<FightTarget> inst;

    // Armour takes no hit below `damageMin`.
    virtual void DealDamage(float damage, float damageMin, DamageType damageType) = 0;

    virtual float GetOneStrikeDamage() const = 0; // Of both hands together, without the armour's bonus.
    virtual float healthMax() const = 0;
    virtual float armorDefense() const = 0;
    virtual float getShieldEnergy() const = 0; // Negative without a shield.
    virtual float getShieldRegenerationSpeed() const = 0;

    virtual bool attackIsPreparing() const = 0;
    virtual bool attackIsPerforming() const = 0;
    // Since the press, while an attack is being prepared; 0 otherwise.
    virtual float attackPreparingTime() const = 0;
    virtual bool currWeaponIsMelee() const = 0;
    // Whether the aim is turned to the left.
    virtual bool isFacedToLeft() const = 0;
};

} // namespace game
