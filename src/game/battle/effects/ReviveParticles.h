#pragma once

#include "game/ui/effects/SceneEffect.h"

namespace game {

// The light that streams up the view while the player's robot gets back on its feet.
class ReviveParticles : public SceneEffect<ReviveParticles> {
public:
    void Play() { Particles().Play(); }
    void Stop() { Particles().Stop(); }
};

} // namespace game
