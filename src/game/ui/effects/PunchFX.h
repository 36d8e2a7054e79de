#pragma once

#include "game/ui/effects/SceneEffect.h"

namespace game {

// The flash of the player's blow. It hangs in front of the camera, where the fist meets the enemy.
class PunchFX : public SceneEffect<PunchFX> {
public:
    void Play() { Particles().Play(); }

    Vec3 HitPoint() const { return Owner().Position(); }
};

} // namespace game
