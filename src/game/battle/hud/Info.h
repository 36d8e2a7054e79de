#pragma once

#include "game/Prelude.h"

namespace game {

// Writes the frame rate into its node's text twice a second.
class Info : public Component {
private:
    void OnStart() override { StartRoutine(Report()); }

    Routine Report();
};

} // namespace game
