#pragma once

#include "game/ui/effects/SceneEffect.h"

namespace game {

// The streaks around the view while a lesson holds time still.
class SlowMoFX : public SceneEffect<SlowMoFX> {
public:
    void Play() { Particles().Play(); }
    void Stop() { Particles().StopAndClear(); }
};

} // namespace game
