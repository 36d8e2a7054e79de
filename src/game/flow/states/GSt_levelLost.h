#pragma once

#include "game/flow/states/GameState.h"

namespace game {

// A lost fight: marks the robot damaged, and offers a revive or a retry.
class GSt_levelLost : public GameState {
public:
    static PerRun<GSt_levelLost> inst;

    GSt_levelLost() : GameState(GameStateType::LEVEL_LOST) {}

    // The player gives up.
    static void OnButtonRetryPressed();

private:
    void Apply() override;

    Routine ShowDefeat();

    bool lastBattleIsPVP = false;
};

} // namespace game
