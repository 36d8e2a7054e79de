#pragma once

#include "game/ui/effects/SceneEffect.h"

namespace game {

// The explosion of a rocket or a shell.
class KaboomFx : public SceneEffect<KaboomFx> {
public:
    // A scale of 0 stands for the one that content gave it.
    void Fire(Vec3 position, float scale, bool mute);

private:
    void OnCreate() override;

    Vec3 scaleStd;
};

} // namespace game
