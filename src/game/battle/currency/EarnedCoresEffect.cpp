/*
 * Gives the burst that EarnedCurrencyEffect runs its cores' side: the sound it makes, and CoresGUI
 * as the counter that shows the amount.
 */
#include "game/battle/currency/EarnedCoresEffect.h"

#include "game/battle/currency/CoresGUI.h"
#include "game/core/sound/SoundPlayer.h"

namespace game {

void EarnedCoresEffect::OnCreate() {
    inst = this;
    EarnedCurrencyEffect::OnCreate();
}

void EarnedCoresEffect::PlayBurstSound() {
    SoundPlayer::inst()->PlayCoriumSound();
}

void EarnedCoresEffect::ShowOnCounter(int amount) {
    CoresGUI::inst->UpdateText(amount);
}

} // namespace game
