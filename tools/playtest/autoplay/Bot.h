#pragma once

#include <string_view>

#include "playtest/Driver.h"

namespace tools {

// Plays the game by pointer alone. It may look at anything, but it acts only through presses and drags
// that a player could make. What it can do is the list of skills in Skills.h.
class Bot {
public:
    explicit Bot(Driver& driver) : driver(driver) {}

    // Until the saved level is reached and the last fight has been left. Fails when the game gets nowhere
    // for minutes, saying what is on the screen.
    void PlayToLevel(int level);

    // Until `isDone`, which is asked between moves.
    void PlayUntil(const std::function<bool()>& isDone);

    // For skills. The target is a button or something on one; unless it would answer now, they do nothing
    // and return false.
    bool TryPress(std::string_view target);
    bool TryTap(std::string_view target);

    Driver& driver;

private:
    void MakeMove();
};

} // namespace tools
