#pragma once

#include "game/flow/states/GameState.h"

namespace game {

// Puts the player back into the fight just lost.
class GSt_revive : public GameState {
public:
    static PerRun<GSt_revive> inst;

    GSt_revive() : GameState(GameStateType::REVIVE) {}

private:
    void Apply() override;

    static Routine LeadIn();
};

} // namespace game
