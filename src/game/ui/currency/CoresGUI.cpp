/*
 * Keeps the cores counter in step with the save store: a subscription shows the saved amount
 * again, while pickups set a total or add one.
 */
#include "game/ui/currency/CoresGUI.h"

#include "game/core/save/PlayerPrefsController.h"
#include "game/ui/currency/CompactAmount.h"

namespace game {

void CoresGUI::Init() {
    inst = this;
    shown = PlayerPrefsController::coresToShow.Subscribe([this] { UpdateText(0); });
    Appear(PlayerPrefsController::cores);
}

void CoresGUI::UpdateText(int cores) {
    Display(cores != 0 ? cores : *PlayerPrefsController::cores);
}

void CoresGUI::UpdateTextPlusOne() {
    // Showing 7 with 9 saved gives 8; showing 9 stays at 9.
    Display(std::min(RunningTotal(Displayed(), 1), *PlayerPrefsController::cores));
}

} // namespace game
