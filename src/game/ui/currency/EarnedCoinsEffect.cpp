/*
 * Publishes itself as inst at creation, then lets the base set up the burst, to which it supplies
 * the splash sound and GoldaGUI as the counter to update.
 */
#include "game/ui/currency/EarnedCoinsEffect.h"

#include "game/core/sound/SoundPlayer.h"
#include "game/ui/currency/GoldaGUI.h"

namespace game {

void EarnedCoinsEffect::OnCreate() {
    inst = this;
    EarnedCurrencyEffect::OnCreate();
}

void EarnedCoinsEffect::PlayBurstSound() {
    SoundPlayer::inst()->PlayCoinsSplashSound(1);
}

void EarnedCoinsEffect::ShowOnCounter(int amount) {
    GoldaGUI::inst->UpdateGoldaText(amount);
}

} // namespace game
