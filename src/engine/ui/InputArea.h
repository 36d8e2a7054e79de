#pragma once

#include <optional>

#include "engine/base/Action.h"
#include "engine/math/Rect.h"
#include "engine/scene/Component.h"

namespace engine {

// A box under a canvas that takes the pointer through a hit test of its own, blind to buttons, images and
// masks. Of the areas under a press the nearest gets it, and keeps the drag and the release. One without
// callbacks just keeps presses from those behind it.
class InputArea : public Component {
public:
    void Bind(Fields& fields) override;

    // Until it is given a size, the box is the node's rectangle.
    void SetSize(Vec2 newSize) { size = newSize; }
    void SetOffset(Vec2 newOffset) { offset = newOffset; }
    Rect Box() const;

    Action onDown;
    Action onDrag; // Every frame between the two others.
    Action onUp;

private:
    std::optional<Vec2> size;
    Vec2 offset;
};

} // namespace engine
