#pragma once

#include "engine/math/Rect.h"
#include "engine/scene/Component.h"

namespace engine {

// An element of a canvas that takes presses on its node's rectangle, unless something that blocks lies
// over it. It hears nothing while it is disabled. Positions are screen pixels from the bottom left.
class PointerHandler : public Component {
public:
    // Where it can be pressed, in the node's own space.
    virtual Rect PressRect() const;

    virtual void OnPointerDown(Vec2 /*position*/) {}
    // Wherever the pointer is by then, and also when a scroll view takes the press over.
    virtual void OnPointerUp(Vec2 /*position*/) {}
    // After OnPointerUp, if the pointer is still on the element.
    virtual void OnClick() {}
};

} // namespace engine
