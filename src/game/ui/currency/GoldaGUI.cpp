/*
 * Feeds the inherited counter from the saved coins: the signal redraws it with 0, which
 * UpdateGoldaText replaces with the amount saved at that moment.
 */
#include "game/ui/currency/GoldaGUI.h"

#include "game/core/save/PlayerPrefsController.h"
#include "game/ui/currency/CompactAmount.h"

namespace game {

void GoldaGUI::Init() {
    inst = this;
    shown = PlayerPrefsController::goldaToShow.Subscribe([this] { UpdateGoldaText(0); });
    Appear(PlayerPrefsController::golda);
}

void GoldaGUI::UpdateGoldaText(int golda) {
    Display(golda != 0 ? golda : *PlayerPrefsController::golda);
}

std::string GoldaGUI::GetCurrGoldaText() {
    return CompactAmount(PlayerPrefsController::golda);
}

} // namespace game
