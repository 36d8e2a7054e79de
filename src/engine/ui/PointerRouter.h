#pragma once

#include "engine/base/Ref.h"
#include "engine/math/Math.h"

namespace engine {

class InputArea;
class PointerHandler;
class ScrollView;

// Follows one press from down to up, and tells the elements and the input area that it reached.
class PointerRouter {
public:
    // Once a frame, after the input is read.
    static void Route();

private:
    void Press(Vec2 position);
    void Hold(Vec2 position);
    void Release(Vec2 position);
    void LetGoOfHandler(Vec2 position, bool clicks);

    Ref<PointerHandler> handler;
    Ref<InputArea> area;
    Ref<ScrollView> scroller;
    Vec2 pressPosition;
    bool scrolling = false;
};

} // namespace engine
