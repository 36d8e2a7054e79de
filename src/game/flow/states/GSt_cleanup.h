#pragma once

#include "game/flow/states/GameState.h"

namespace game {

// Clears the arena behind the curtain and returns to prepare.
class GSt_cleanup : public GameState {
public:
    static PerRun<GSt_cleanup> inst;

    GSt_cleanup() : GameState(GameStateType::CLEANUP) {}

private:
    void Apply() override;
};

} // namespace game
