#pragma once

#include "game/core/tween/TweenValue.h"

namespace game {

// A value tween that runs until it is broken, for whatever stirs to draw the eye.
class TweenLoop : public TweenValue {
public:
    struct Rest {
        float seconds;
    };

    // Swings softly from 0 to 1 and back, drawing a time for each way.
    TweenLoop(float timeMin, float timeMax, Update onUpdate)
        : TweenValue(timeMin, timeMax, std::move(onUpdate), Easing::InOutQuad) {
        looping = Looping::PING_PONG;
    }

    // Runs evenly from 0 to 1, rests, and starts over.
    TweenLoop(float time, Rest rest, Update onUpdate) : TweenValue(time, std::move(onUpdate)) {
        looping = Looping::REPEAT;
        SetDelay(rest.seconds);
    }
};

} // namespace game
