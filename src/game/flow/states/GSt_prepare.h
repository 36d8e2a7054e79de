#pragma once

#include "game/flow/states/GameState.h"

namespace game {

// Between fights: sets the arena up, shows the menu, and leads in to the next fight.
class GSt_prepare : public GameState {
public:
    static PerRun<GSt_prepare> inst;

    GSt_prepare() : GameState(GameStateType::PREPARE) {}

    // The menu that follows a prepare, or a repair.
    static void ShowMainMenu();

    // Starts the lead-in, which nothing cancels. The fight is active 3.083 s later.
    static void OnPlayButtonPressed();

private:
    void Apply() override;

    static void ShowTabBar();
    static Routine GoActiveCoroutine();
    static Routine ShowEnemyCoroutine();

    int lastLevel = 0;
};

} // namespace game
