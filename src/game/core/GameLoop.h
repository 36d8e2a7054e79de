#pragma once

#include "engine/base/Signal.h"
#include "game/Prelude.h"

namespace game {

enum class GameStateType { INIT, PREPARE, ACTIVE, LEVEL_COMPLETE, LEVEL_LOST, REVIVE, CLEANUP };

// The game's loop as the fights and the screens see it: which state it is in, and what they ask of it.
// The game manager keeps the state and listens to the requests, which it answers at once.
class GameLoop {
public:
    static GameStateType State() { return state; }

    // True with --dev, which turns the cheat keys on and vibration off.
    static inline PerRun<bool> isEditor;

    // The play button: the lead-in to the next fight, which nothing cancels.
    static inline Signal<> playPressed;
    // Back from a repair to the menu that follows a prepare.
    static inline Signal<> menuAsked;
    // The last enemy of the fight is down.
    static inline Signal<> fightWon;
    // The player's robot is down.
    static inline Signal<> fightLost;
    // The player gives up a lost fight.
    static inline Signal<> retryPressed;
    // The player takes the revive that a lost fight offers.
    static inline Signal<> reviveTaken;
    // The player leaves the win screen with that many coins in all; 0 or less means the base payout.
    static inline Signal<int> nextPressed;

private:
    friend class GameManager;

    static inline PerRun<GameStateType> state{GameStateType::INIT};
};

} // namespace game
