/*
 * Supplies the shared burst with the sound and the counter for cores, and publishes itself as inst
 * at creation.
 */
#include "game/ui/currency/EarnedCoresEffect.h"

#include "game/core/sound/SoundPlayer.h"
#include "game/ui/currency/CoresGUI.h"

namespace game {

void EarnedCoresEffect::OnCreate() {
    inst = this;
    EarnedCurrencyEffect::OnCreate();
}

void EarnedCoresEffect::PlayBurstSound() {
    SoundPlayer::inst()->PlayCoriumSound();
}

// A total of 0 makes UpdateText show the saved amount instead.
void EarnedCoresEffect::ShowOnCounter(int amount) {
    CoresGUI::inst->UpdateText(amount);
}

} // namespace game
