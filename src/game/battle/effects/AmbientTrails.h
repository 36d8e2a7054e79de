#pragma once

#include "game/ui/effects/SceneEffect.h"

namespace game {

// The wind that drifts through the arena between fights, and the shooting stars behind the map.
class AmbientTrails : public SceneEffect<AmbientTrails> {
public:
    void Play() { Particles().Play(); }
    void Stop() { Particles().Stop(); }
};

} // namespace game
