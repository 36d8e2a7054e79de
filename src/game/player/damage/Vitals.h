#pragma once

#include <span>

namespace game {

// What one piece of armour gives, in the units of the fight.
struct ArmourStats {
    float armor = 0;
    float defense = 0;
    float addHp = 0;
    float addAttack = 0;
};

// The player's health and armour through one fight.
class Vitals {
public:
    // Not yet filled: there is no health before the first fight.
    Vitals() = default;
    Vitals(float healthMaxStd, std::span<const ArmourStats> pieces);

    float Health() const { return health; }
    float HealthMax() const { return healthMax; }
    float HealthPercent() const { return health / healthMax; }
    float Defense() const { return total.defense; }
    float DamageMultiplier() const { return 1 + total.addAttack; }

    bool HasArmor() const { return total.armor > 0; }
    bool HasArmorLeft() const { return armorCurr > 0; }
    float ArmorPercent() const { return HasArmor() ? armorCurr / total.armor : 0; }
    // A single piece fills only half of the bar.
    float ShownArmorPercent() const { return ArmorPercent() * (isFullSet ? 1 : 0.5f); }

    // What is left of `damage` behind the armour, but no less than `damageMin`. Drains the armour.
    float ModulateDamageWithArmor(float damage, float damageMin);

    void Hurt(float force);
    void RestoreHealth() { health = healthMax; }

private:
    ArmourStats total;
    bool isFullSet = false;
    float healthMax = 1;
    float health = 0;
    float armorCurr = 0;
};

} // namespace game
