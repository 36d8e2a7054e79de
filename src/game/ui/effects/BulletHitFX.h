#pragma once

#include "game/ui/effects/SceneEffect.h"

namespace game {

// The spark of a bullet that strikes home.
class BulletHitFX : public SceneEffect<BulletHitFX> {
public:
    void Play(Vec3 position) { PlayAt(position); }
};

} // namespace game
