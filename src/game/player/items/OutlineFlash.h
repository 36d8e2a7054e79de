#pragma once

#include "game/core/tween/TweenValue.h"

namespace game {

// The wide outline that closes in on a piece of equipment as the robot puts it on.
class OutlineFlash {
public:
    // Does nothing for a model without an Outline.
    void Play(const Node& model);

private:
    TweenValue tween{20, 0, 1.05f, {}, Easing::InQuad};
};

} // namespace game
