/*
 * Controls what the game meets outside itself, its connection and its videos, and prints the calls
 * it made there, all through the driver.
 */
#include "playtest/Command.h"

namespace tools {
namespace {

void Network(const Command::Call& call) {
    // ParseChoice gives the word's place in the list, so "on" is 0 and means reachable.
    call.driver.Network().SetReachable(ParseChoice(call.arguments[0], {"on", "off"}) == 0);
}

void Video(const Command::Call& call) {
    const auto choice = ParseChoice(call.arguments[0], {"watch", "skip", "none"});
    // The place is cast straight to the enum, so these words must keep the order of its values.
    call.driver.SetVideo(static_cast<desktop::PublisherSdk::Video>(choice));
}

void Calls(const Command::Call& call) {
    for (const std::string& line : call.driver.TakeCalls()) {
        call.out << line << '\n';
    }
}

} // namespace

Commands OutsideCommands() {
    return {
        {"network on|off", "sets whether the device has a connection", Network, false},
        {"video watch|skip|none", "sets whether a video plays for its 3 s, is closed early or is not ready",
         Video, false},
        {"calls", "prints the bridge calls, web requests and sounds since last asked", Calls},
    };
}

} // namespace tools
