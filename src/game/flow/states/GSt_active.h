#pragma once

#include "game/flow/states/GameState.h"

namespace game {

// The fight. Only this state lets the pointer steer the aim.
class GSt_active : public GameState {
public:
    static PerRun<GSt_active> inst;

    GSt_active() : GameState(GameStateType::ACTIVE) {}

private:
    void Apply() override;

    void OnMouseDown();
    void OnMouseUp();
    void OnUpdate();

    bool mousePressed = false;
};

} // namespace game
