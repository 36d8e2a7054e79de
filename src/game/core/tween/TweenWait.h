#pragma once

#include "game/core/tween/Tween.h"

namespace game {

// A tween without a value: a timer with the common delays, repeats and events.
class TweenWait : public Tween {
public:
    TweenWait(float timeMin, float timeMax) : Tween(timeMin, timeMax, {}) {}

    Action onUpdate; // At the start of every active step.

private:
    void BeginActiveStep() override { Call(onUpdate); }
};

} // namespace game
