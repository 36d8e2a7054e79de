#pragma once

#include "game/Prelude.h"

namespace game {

// Keeps its node across scene loads.
class MyDontDestory : public Component {
    void OnCreate() override { Scene::KeepAcrossLoads(Owner()); }
};

} // namespace game
