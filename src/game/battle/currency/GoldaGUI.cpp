/*
 * Shows the saved golda and redraws it whenever goldaToShow is raised. A zero passed to
 * UpdateGoldaText means the saved balance, not an amount of nothing.
 */
#include "game/battle/currency/GoldaGUI.h"

#include "game/battle/currency/CompactAmount.h"
#include "game/core/save/PlayerPrefsController.h"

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
