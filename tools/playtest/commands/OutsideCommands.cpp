#include "playtest/Command.h"

namespace tools {
namespace {

void Network(const Command::Call& call) {
    call.driver.Network().SetReachable(ParseChoice(call.arguments[0], {"on", "off"}) == 0);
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
        // TODO(publishing): add "video watch|skip|none"
        {"calls", "prints the bridge calls, web requests and sounds since last asked", Calls},
    };
}

} // namespace tools
