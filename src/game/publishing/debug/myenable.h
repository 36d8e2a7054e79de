#pragma once

#include "game/Prelude.h"

namespace game {

// Put it on a node to see in the log when that is switched off.
class myenable : public Component { // NOLINT(readability-identifier-naming): the scene's name for it
    void OnDisable() override { Log::Error("OnDisable"); }
};

} // namespace game
