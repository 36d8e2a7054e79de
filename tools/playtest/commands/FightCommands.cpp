#include "playtest/Command.h"
#include "playtest/Fights.h"
#include "playtest/autoplay/Bot.h"

namespace tools {
namespace {

void Fight(const Command::Call& call) {
    const bool altered = call.arguments.size() > 1 && ParseChoice(call.arguments[1], {"altered"}) == 0;
    StartFight(Parse<int>(call.arguments[0]), {.altered = altered, .level = SavedLevel()});
}

void Autoplay(const Command::Call& call) {
    Bot(call.driver).PlayToLevel(Parse<int>(call.arguments[0]));
}

void FinishFight(const Command::Call& call) {
    using enum game::GameStateType;
    Bot(call.driver).PlayUntil([] {
        return CurrentState() == LEVEL_COMPLETE || CurrentState() == LEVEL_LOST;
    });
}

void PrintState(const Command::Call& call) {
    call.out << DescribeState() << '\n';
}

void Location(const Command::Call& call) {
    ShowLocation(call.arguments[0]);
}

} // namespace

Commands FightCommands() {
    return {{"fight ID [altered]", "starts a fight against that enemy, at the saved level", Fight},
            {"autoplay LEVEL", "a bot plays by pointer alone until that level is saved", Autoplay},
            {"autofight", "the bot plays until a fight is won or lost", FinishFight},
            {"state", "prints the game's state, the level and the healths", PrintState},
            {"location NAME", "moves to that location, such as backgroundMoon", Location}};
}

} // namespace tools
