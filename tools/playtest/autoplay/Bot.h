#pragma once

#include <span>
#include <string_view>

#include "engine/math/RandomStream.h"
#include "playtest/Driver.h"
#include "playtest/Sight.h"
#include "playtest/autoplay/Scorecard.h"

namespace tools {

// Plays the game by pointer alone. It may look at anything, but it acts only through presses and drags
// that a player could make. What it can do is the list of skills in Skills.h.
class Bot {
public:
    // What it does beyond winning fights; leaving a part out measures how much the game asks for it.
    struct Style {
        bool defends = true;    // Blocks or dodges a blow that is due.
        bool buildsGear = true; // Upgrades and merges whenever it can, not only when a lesson asks.
        bool steady = true; // Acts at once, and drags as far as the aim needs; else slowly, and by chance.
    };

    explicit Bot(Driver& driver) : Bot(driver, Style{}) {}
    Bot(Driver& driver, Style style) : driver(driver), style(style) {}

    // Until the saved level is reached and the last fight has been left. Fails when the game gets nowhere
    // for minutes, or the bot keeps losing, saying what is on the screen.
    void PlayToLevel(int level);

    // Until `isDone`, which is asked between moves.
    void PlayUntil(const std::function<bool()>& isDone);

    // For skills. The target is a button or something on one; unless it would answer now, they do nothing
    // and return false.
    bool TryPress(std::string_view target);
    bool TryTap(std::string_view target);
    // The same for one of the nodes that Sight finds.
    bool TryTap(const engine::Node& node);

    // For an unsteady player: how long it takes to act, and a drag of the size a finger happens to make,
    // roughly in that direction (down when there is none).
    void Hesitate();
    engine::Vec2 CarelessDrag(engine::Vec2 direction);

    Driver& driver;
    const Style style;

private:
    void MakeMove();
    // Adds a fight that has just ended to the scorecard, and then returns true.
    bool Score();
    // When the enemy has not been hurt for minutes, closes the game and opens it again, as a player does who
    // cannot finish a fight, and scores the fight lost. Returns whether it did.
    bool AbandonHopelessFight();
    [[noreturn]] void GiveUp(std::string_view why);
    bool TryPressOne(const Sight& sight, std::span<const engine::Node* const> nodes);

    // Adds what the fight under way has just done to the player.
    void WatchFight();

    engine::RandomStream dice;             // Its own, so that it leaves the game's draws alone.
    std::optional<Scorecard::Fight> fight; // Under way.
    float playerHealthSeen = 0;
    float enemyHealthSeen = 1;
    float enemyHurtAt = 0; // Real time.
};

} // namespace tools
