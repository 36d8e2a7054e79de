/*
 * Turns typed commands into pointer and key input on the driver. The handlers keep no state of
 * their own: `press`, `drag` and `release` work on the one pointer that the driver holds, so a
 * gesture is built from them in that order, over several commands.
 */
#include "playtest/Command.h"
#include "playtest/Monkey.h"

namespace tools {
namespace {

using Call = Command::Call;

void Drag(const Call& call) {
    // Both numbers are signed: `drag 10 -30` moves the pointer right by 10 and down by 30.
    call.driver.Drag({Parse<float>(call.arguments[0]), Parse<float>(call.arguments[1])});
}

} // namespace

Commands InputCommands() {
    return {
        {"tap TARGET", "presses and releases a node, a visible text or x,y from the bottom left",
         [](const Call& call) { call.driver.Tap(call.arguments[0]); }},
        {"press TARGET", "presses and holds", [](const Call& call) { call.driver.Press(call.arguments[0]); }},
        {"drag DX DY", "moves the held pointer, in pixels to the right and up", Drag},
        {"release", "lets go", [](const Call& call) { call.driver.Release(); }},
        {"back", "presses the back key", [](const Call& call) { call.driver.Back(); }},
        {"type TEXT", "types into the selected field",
         [](const Call& call) { call.driver.Type(call.arguments[0]); }},
        {"monkey COUNT", "that many random taps, drags, back keys and clock jumps",
         [](const Call& call) { Monkey(call.driver).Play(Parse<int>(call.arguments[0])); }},
    };
}

} // namespace tools
