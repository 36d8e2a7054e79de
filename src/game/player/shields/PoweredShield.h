#pragma once

#include "game/core/tween/TweenValue.h"
#include "game/player/shields/Equip_Shield.h"

namespace game {

// The rules of every energy shield. Blocking drains a pool, and so does each blocked hit. A hit that
// empties it breaks the shield, which holds back the refill; an emptied pool blocks again at half.
class PoweredShield : public Equip_Shield {
public:
    PoweredShield() : Equip_Shield(ShieldType::ENERGY) {}

    void Bind(Fields& fields) override;
    void Init() override { Disable(); }
    void SelectThisEquip() override;
    void Disable() override;
    void OnLevelStart() override;
    void OnLevelFinish() override { onStage = false; }
    void OnKnockout() override;
    bool CheckBlockStart() override;
    float OnTakeDamage(float damage, bool perfect, DamageType damageType, bool& blocking) override;

    float EnergyShare() const { return energyCurr / energyMax; }

    // What gets through a block.
    static float ReduceDamage(float damage, float defense, bool perfect, DamageType damageType);

protected:
    void Update() override;

    virtual void Break() { tweenCoolDown.Start(); }
    virtual void ShowEnergy();

private:
    void AddEnergy(float amount);
    void ReduceEnergy(float amount, bool byDamage);

    float energyReduceSpeed = 0.1f;

    float defense = 0;
    float energyMax = 0.5f;
    float energyRestoreSpeed = 0;
    float energyCurr = 0;
    bool onStage = false;
    bool depleted = false;
    TweenValue tweenCoolDown{1};
};

} // namespace game
