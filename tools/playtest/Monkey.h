#pragma once

#include <cstdint>

#include "engine/math/RandomStream.h"
#include "playtest/Driver.h"

namespace tools {

// Does whatever a finger could, without sense, to find what breaks: taps on buttons and beside them, drags,
// the back key, waits and jumps of the clock. The game's seed decides what.
class Monkey {
public:
    explicit Monkey(Driver& driver);

    void Play(int moves);

private:
    void MakeMove();
    engine::Vec2 AnyPoint();
    engine::Vec2 AnyButton();
    bool LeadsOut(engine::Vec2 point) const;
    void Touch(engine::Vec2 point, engine::Vec2 drag);
    void JumpClock();

    Driver& driver;
    engine::RandomStream dice;
};

} // namespace tools
