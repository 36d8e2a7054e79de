#pragma once

#include "game/player/shields/PoweredShield.h"

namespace game {

class ShieldBubble;

// An energy shield that is seen as the bubble on its node.
class EnergyShield : public PoweredShield {
public:
    void Init() override;
    void SelectThisEquip() override;
    void Disable() override;
    void OnLevelStart() override;
    void OnLevelFinish() override;
    bool CheckBlockStart() override;
    void OnBlockEnd() override;
    float OnTakeDamage(float damage, bool perfect, DamageType damageType, bool& blocking) override;
    void TryPlayEnergyBlockedSound(bool perfect) override;

protected:
    Ref<ShieldBubble> bubble;

private:
    void Break() override;
    void ShowEnergy() override;
};

} // namespace game
