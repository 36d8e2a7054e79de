#pragma once

#include "game/core/SingletonComponent.h"
#include "game/publishing/GameTest.h"

namespace game::NX {

// Makes sure that no scene ships with ad debugging on: it removes its node, and the mode with it.
class AdDebug : public SingletonComponent<AdDebug> {
    void OnCreateInstance() override { isInstance = true; }
    void Update() override { Owner().Destroy(); }

    void OnDisable() override {
        if (isInstance) {
            GameTest::useAdDebug = false;
        }
    }

    bool isInstance = false;
};

} // namespace game::NX
