#pragma once

#include "engine/math/Math.h"

namespace engine {

class InputArea;
class Node;
class PointerHandler;

// What a press at some point of the screen would reach, by the two independent hit tests.
struct PointerHit {
    static PointerHit At(Vec2 screenPoint);

    // The topmost node that has an enabled handler or a blocking image there, and that handler.
    Node* element = nullptr;
    PointerHandler* handler = nullptr;

    // The input area with the least world z on the highest canvas that has one there.
    InputArea* area = nullptr;
};

} // namespace engine
