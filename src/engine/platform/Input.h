#pragma once

#include <span>
#include <string>

#include "engine/math/Math.h"

namespace engine {

// BACK is the phone's back key. The letters, SPACE, the arrows and the second button are for --dev.
enum class Key { BACK, ENTER, BACKSPACE, SPACE, LEFT, RIGHT, SECOND_BUTTON, F, G, I, L, O, P, R, T, U, Y };

// Something the player did, as the window or a test driver reports it.
struct InputEvent {
    enum class Kind { POINTER_DOWN, POINTER_MOVE, POINTER_UP, WHEEL, KEY_DOWN, KEY_UP, TEXT, COMPOSITION };

    Kind kind = Kind::POINTER_MOVE;
    Vec2 position;   // Pointer events: screen pixels from the bottom left.
    float wheel = 0; // Notches, positive away from the player.
    Key key = Key::BACK;
    std::string text; // TEXT: what was typed. COMPOSITION: what the input method holds so far.
};

// The one pointer and the keys, as of this frame.
class Input {
public:
    // Queues an event. A frame takes events up to one press or release of the pointer, so that even the
    // quickest tap is seen as down in one frame and up in the next.
    static void Push(InputEvent event);

    static std::span<const InputEvent> Events();

    static Vec2 PointerPosition();
    static bool IsPointerHeld();
    static bool WasPointerPressed();
    static bool WasPointerReleased();

    static bool WasKeyPressed(Key key);
    static bool WasKeyReleased(Key key);

private:
    friend class Engine;

    static void BeginFrame();
};

} // namespace engine
