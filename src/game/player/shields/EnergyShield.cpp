/*
 * Keeps the bubble in step with the powered shield: each override runs the base behaviour and adds
 * the bubble's part. The base decides whether a block starts and how much damage gets through; the
 * bubble only shows it.
 */
#include "game/player/shields/EnergyShield.h"

#include "game/core/sound/SoundPlayer.h"
#include "game/player/shields/ShieldBubble.h"

namespace game {

void EnergyShield::Init() {
    // Fetched before the base Init, so that any override called from there already has a bubble to
    // work with.
    bubble = &Owner().Require<ShieldBubble>();
    PoweredShield::Init();
}

void EnergyShield::SelectThisEquip() {
    PoweredShield::SelectThisEquip();
    bubble->Present();
}

void EnergyShield::Disable() {
    PoweredShield::Disable();
    bubble->SwitchOff();
}

void EnergyShield::OnLevelStart() {
    PoweredShield::OnLevelStart();
    bubble->SwitchOff();
    // A share of 1 gives the bubble its full-energy colour for the new level.
    bubble->UpdateColor(1);
}

void EnergyShield::OnLevelFinish() {
    PoweredShield::OnLevelFinish();
    bubble->SwitchOff();
}

bool EnergyShield::CheckBlockStart() {
    // A refused block leaves the bubble hidden.
    if (!PoweredShield::CheckBlockStart()) {
        return false;
    }
    bubble->Show();
    return true;
}

void EnergyShield::OnBlockEnd() {
    PoweredShield::OnBlockEnd();
    bubble->Hide();
}

float EnergyShield::OnTakeDamage(float damage, bool perfect, DamageType damageType, bool& blocking) {
    // Flashes for every hit that arrives here, whatever damage the base then returns.
    bubble->Flash();
    return PoweredShield::OnTakeDamage(damage, perfect, damageType, blocking);
}

void EnergyShield::TryPlayEnergyBlockedSound(bool perfect) {
    SoundPlayer::inst()->PlayEnergyShieldBlocked(perfect);
}

void EnergyShield::Break() {
    PoweredShield::Break();
    bubble->Shatter();
    SoundPlayer::inst()->PlayEnergyShieldBroken(false);
}

void EnergyShield::ShowEnergy() {
    PoweredShield::ShowEnergy();
    bubble->UpdateColor(EnergyShare());
}

} // namespace game
