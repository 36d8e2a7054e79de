/*
 * Offers one command, which hands its file name to the driver's Shot.
 */
#include "playtest/Command.h"

namespace tools {

Commands PictureCommands() {
    return {
        {"shot FILE.png", "saves a picture of the screen",
         [](const Command::Call& call) { call.driver.Shot(call.arguments[0]); }},
    };
}

} // namespace tools
