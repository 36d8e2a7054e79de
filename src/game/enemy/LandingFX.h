#pragma once

#include "game/Prelude.h"

namespace game {

// The dust that an enemy raises when it lands: the particles on the same node.
class LandingFX : public Component {
public:
    static inline Ref<LandingFX> inst;

    // At that place among the enemies; its height is ignored.
    void Play(Vec3 position = {});

private:
    void OnCreate() override { inst = this; }
};

} // namespace game
