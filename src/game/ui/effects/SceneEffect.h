#pragma once

#include "engine/effects/ParticleSystem.h"
#include "game/Prelude.h"

namespace game {

// A particle effect that the scene has exactly one of, and restarts for each use. `Effect` is the class
// that derives from this; its node holds the particle system at the top of the effect.
template <class Effect>
class SceneEffect : public Component {
public:
    static inline Ref<Effect> inst;

protected:
    void OnCreate() override { inst = static_cast<Effect*>(this); }

    ParticleSystem& Particles() const { return Owner().template Require<ParticleSystem>(); }

    void PlayAt(Vec3 position) {
        Owner().SetPosition(position);
        Particles().Play();
    }
};

} // namespace game
