#pragma once

#include "engine/scene/Time.h"

namespace game {

// Paces a check that an Update makes every few seconds of game time. Only frames that ask are counted.
class Poll {
public:
    explicit Poll(float seconds) : period(seconds) {}

    // Ask once a frame. What is left over when it falls due is dropped.
    bool IsDue() {
        elapsed += engine::Time::Delta();
        if (elapsed < period) {
            return false;
        }
        Restart();
        return true;
    }

    void Restart() { elapsed = 0; }

private:
    float period;
    float elapsed = 0;
};

} // namespace game
