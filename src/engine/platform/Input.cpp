/*
 * Buffers events as they are pushed and releases them frame by frame. BeginFrame moves them from
 * the queue into this frame's list and updates the pointer; the queries read only that result, so
 * their answers hold still until the next BeginFrame.
 */
#include "engine/platform/Input.h"

#include <deque>
#include <vector>

#include "engine/base/PerRun.h"

namespace engine {
namespace {

using Kind = InputEvent::Kind;

struct State {
    std::deque<InputEvent> queued;
    std::vector<InputEvent> thisFrame;
    Vec2 pointer;
    bool isHeld = false;
};

PerRun<State> state;

bool Happened(Kind kind) {
    return std::ranges::count(state->thisFrame, kind, &InputEvent::kind) > 0;
}

bool Happened(Kind kind, Key key) {
    return std::ranges::any_of(
        state->thisFrame, [&](const InputEvent& event) { return event.kind == kind && event.key == key; });
}

} // namespace

void Input::Push(InputEvent event) {
    state->queued.push_back(std::move(event));
}

std::span<const InputEvent> Input::Events() {
    // The span is valid until the next BeginFrame, which clears the list.
    return state->thisFrame;
}

Vec2 Input::PointerPosition() {
    return state->pointer;
}

bool Input::IsPointerHeld() {
    return state->isHeld;
}

bool Input::WasPointerPressed() {
    return Happened(Kind::POINTER_DOWN);
}

bool Input::WasPointerReleased() {
    return Happened(Kind::POINTER_UP);
}

bool Input::WasKeyPressed(Key key) {
    return Happened(Kind::KEY_DOWN, key);
}

bool Input::WasKeyReleased(Key key) {
    return Happened(Kind::KEY_UP, key);
}

// Queued MOVE, DOWN, MOVE, UP come out as MOVE and DOWN in one frame, then MOVE and UP in the
// next.
void Input::BeginFrame() {
    state->thisFrame.clear();
    while (!state->queued.empty()) {
        const InputEvent event = std::move(state->queued.front());
        state->queued.pop_front();
        const bool isEdge = event.kind == Kind::POINTER_DOWN || event.kind == Kind::POINTER_UP;
        if (isEdge && state->isHeld == (event.kind == Kind::POINTER_DOWN)) {
            continue; // A second finger, or the release of a press that began outside the window.
        }
        state->thisFrame.push_back(event);
        // Other kinds carry no pointer position, so they must not move it.
        if (isEdge || event.kind == Kind::POINTER_MOVE) {
            state->pointer = event.position;
        }
        if (isEdge) {
            // Flipping is enough, as an edge that would change nothing was dropped above.
            state->isHeld = !state->isHeld;
            return;
        }
    }
}

} // namespace engine
