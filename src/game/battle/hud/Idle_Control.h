#pragma once

#include "game/battle/hud/HealthBar.h"

namespace game {

// Clears the wind-up marks whenever an enemy below its node returns to idle. An animator's state says so
// with `enter: Idle_Control`.
class Idle_Control : public Component {
private:
    bool OnMessage(std::string_view name, std::string_view /*argument*/) override {
        if (name != "Idle_Control") {
            return false;
        }
        if (HealthBar::inst) {
            HealthBar::inst->SetProgress(false, 0);
        }
        return true;
    }
};

} // namespace game
