#pragma once

#include "game/flow/states/GameState.h"

namespace game {

// The first state, which lasts no time.
class GSt_init : public GameState {
public:
    static PerRun<GSt_init> inst;

    GSt_init() : GameState(GameStateType::INIT) {}

private:
    void Apply() override;
};

} // namespace game
