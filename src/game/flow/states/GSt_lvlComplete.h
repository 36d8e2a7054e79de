#pragma once

#include "game/flow/states/GameState.h"

namespace game {

// A won fight: raises the level, pays, and shows the win screens.
class GSt_lvlComplete : public GameState {
public:
    static PerRun<GSt_lvlComplete> inst;

    GSt_lvlComplete() : GameState(GameStateType::LEVEL_COMPLETE) {}

    // The player leaves the win screen with that many coins in all; 0 or less means the base payout.
    void OnButtonNextPressed(int totalGoldaToAdd);

    // The coins for a league win with that share of health left.
    static int PvpPayout(float healthPercent);

private:
    void Apply() override;

    Routine ShowVictory();

    int goldaForLvlComplete_dull = 0; // The base payout, paid on entry.
};

} // namespace game
