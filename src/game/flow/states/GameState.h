#pragma once

#include "game/Prelude.h"
#include "game/core/GameLoop.h"
#include "game/core/save/SavedTypes.h"

namespace game {

// One state of the game's loop. Each is a single object, entered through GameManager::SetGameState:
//
//     INIT > PREPARE > ACTIVE > LEVEL_COMPLETE or LEVEL_LOST > CLEANUP > PREPARE
//                               LEVEL_LOST > REVIVE > ACTIVE
class GameState {
public:
    virtual ~GameState() = default;

    // The robot is damaged, or the level is the same as at the prepare before.
    static inline PerRun<bool> retry;

protected:
    explicit GameState(GameStateType stateType) : stateType(stateType) {}

    // The steps that the lead-in of a fight and that of a revive share.
    static void AnnounceFight();
    static void ShowHud();

    static void ClearInputSlots();
    static void ActivateBanner();
    static BattleStrengths MeasureStrengths();

    // Flies `amount` coins to a counter that shows `before`, then cleans up the arena.
    static void ShowCoinsThenCleanUp(int before, int amount);

    // True only while the revive state enters the active one.
    static inline PerRun<bool> revive;

private:
    friend class GameManager;

    virtual void Apply() = 0;

    GameStateType stateType;
};

} // namespace game
