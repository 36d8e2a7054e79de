#pragma once

#include "game/Prelude.h"

namespace engine {
class ParticleSystem;
}

namespace game {

// The look of the boss's charged shot, which its gun flies. The same one serves every shot.
class Bullet : public Component {
public:
    void Bind(Fields& fields) override;

    void Shot(Vec3 from);
    void Explosion();

private:
    Ref<Node> model; // Hidden between shots.
    Ref<ParticleSystem> trailEffect;
    Ref<ParticleSystem> explosionEffect; // Also the muzzle flash.
};

} // namespace game
