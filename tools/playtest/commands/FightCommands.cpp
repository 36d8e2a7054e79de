#include "playtest/Command.h"
#include "playtest/Fights.h"

namespace tools {
namespace {

void Fight(const Command::Call& call) {
    const bool altered = call.arguments.size() > 1 && ParseChoice(call.arguments[1], {"altered"}) == 0;
    StartFight(Parse<int>(call.arguments[0]), {.altered = altered, .level = SavedLevel()});
}

} // namespace

Commands FightCommands() {
    return {{"fight ID [altered]", "starts a fight against that enemy, at the saved level", Fight}};
}

} // namespace tools
