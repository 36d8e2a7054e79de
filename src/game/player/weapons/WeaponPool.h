#pragma once

#include "game/Prelude.h"

namespace game {

// The still node under which weapons wait while nobody holds them, and projectiles fly, the enemies' too.
class WeaponPool : public Component {
public:
    static inline Ref<WeaponPool> inst;

    void Init() { inst = this; }

    static Node* transform() { return &inst->Owner(); }

private:
    void OnCreate() override { Init(); }
};

} // namespace game
