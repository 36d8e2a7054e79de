/*
 * Ties the on/off button to the saved sound flag, which is read afresh each time the button asks.
 */
#pragma once

#include "game/core/save/PlayerPrefsController.h"
#include "game/menus/options/MO_button.h"

namespace game {

// Switches sound and music.
class MO_button_sound : public MO_button {
private:
    bool IsOptionOn() const override { return PlayerPrefsController::sound; }
    void WriteOption(bool isOn) override { PlayerPrefsController::WriteSound(isOn); }
};

} // namespace game
