#pragma once

#include "game/core/save/PlayerPrefsController.h"
#include "game/core/sound/VibrationUnit.h"
#include "game/menus/options/MO_button.h"

namespace game {

// Switches vibration, and gives a taste of it when it comes on.
class MO_button_vibro : public MO_button {
private:
    static constexpr int TASTE_MILLISECONDS = 14;

    bool IsOptionOn() const override { return PlayerPrefsController::vibro; }

    void WriteOption(bool isOn) override {
        PlayerPrefsController::WriteVibro(isOn);
        if (isOn) {
            VibrationUnit::Vibrate(TASTE_MILLISECONDS);
        }
    }
};

} // namespace game
