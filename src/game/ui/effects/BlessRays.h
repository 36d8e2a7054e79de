#pragma once

#include "game/ui/effects/SceneEffect.h"

namespace game {

// The shafts of light in which an enemy descends.
class BlessRays : public SceneEffect<BlessRays> {
public:
    void Play() { Particles().Play(); }
};

} // namespace game
