#pragma once

#include "game/core/save/PlayerPrefsController.h"

namespace game {

// Makes the save store ready. It stands first in the game scene, before anything that reads the store.
class DummyResolver : public Component {
private:
    void OnCreate() override { PlayerPrefsController::Init(); }
};

} // namespace game
