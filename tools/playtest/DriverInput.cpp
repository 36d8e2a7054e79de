/*
 * Turns a script's gestures into input events for the game. Pointer and key gestures and typed
 * text all go through Send, which boots the game, pushes one event and calls Step, so the parts of
 * a gesture reach the game one after another. The pointer's state is read back from Input, not
 * kept here, and a gesture that does not fit it throws.
 */
#include "engine/platform/Device.h"
#include "engine/platform/Screen.h"
#include "playtest/Driver.h"
#include "playtest/Targets.h"

namespace tools {
namespace {

using namespace engine;
using Kind = InputEvent::Kind;

constexpr int DRAG_FRAMES = 6;

} // namespace

void Driver::Tap(std::string_view target) {
    Press(target);
    Release();
}

void Driver::Press(std::string_view target) {
    Boot();
    PressAt(LocateTarget(target));
}

void Driver::PressAt(Vec2 position) {
    // Both edges pass: on a screen 800 wide an x of 800 is let through, while 801 or -1 throws.
    if (position != glm::clamp(position, Vec2(0), Screen::Size())) {
        throw PlaytestError(fmt::format("{},{} is off the screen", position.x, position.y));
    }
    if (Input::IsPointerHeld()) {
        throw PlaytestError("the pointer is held already");
    }
    Send({.kind = Kind::POINTER_DOWN, .position = position});
}

void Driver::Drag(Vec2 offset) {
    RequireHeld();
    const Vec2 start = Input::PointerPosition();
    for (int frame = 1; frame <= DRAG_FRAMES; ++frame) {
        // Each position is worked out from the start, so rounding does not add up and the last
        // share is exactly 1: an offset of 60 goes 10, 20 and on to 60.
        const float share = static_cast<float>(frame) / DRAG_FRAMES;
        Send({.kind = Kind::POINTER_MOVE, .position = start + offset * share});
    }
}

void Driver::Release() {
    RequireHeld();
    Send({.kind = Kind::POINTER_UP, .position = Input::PointerPosition()});
}

void Driver::PressKey(Key key) {
    Send({.kind = Kind::KEY_DOWN, .key = key});
    Send({.kind = Kind::KEY_UP, .key = key});
}

void Driver::Type(std::string text) {
    if (!Device::TextEntryArea()) {
        throw PlaytestError("no text field is selected");
    }
    Send({.kind = Kind::TEXT, .text = std::move(text)});
}

void Driver::Until(std::string_view target, float seconds) {
    WaitUntil([&] { return IsTargetVisible(target); }, target, seconds);
}

void Driver::Send(InputEvent event) {
    Boot();
    Input::Push(std::move(event));
    Step();
}

void Driver::RequireHeld() const {
    // After a quit request a missing hold is let pass, so a tap that made the game quit can still
    // finish its Release.
    if (!Input::IsPointerHeld() && !Device::IsQuitRequested()) {
        throw PlaytestError("the pointer is not held");
    }
}

} // namespace tools
