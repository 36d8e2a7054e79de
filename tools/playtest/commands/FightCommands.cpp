#include "playtest/Command.h"
#include "playtest/Fights.h"
#include "playtest/autoplay/Bot.h"

namespace tools {
namespace {

void Fight(const Command::Call& call) {
    if (call.arguments[0] == "pvp") {
        const float hardness = call.arguments.size() > 1 ? Parse<float>(call.arguments[1]) : 0.5f;
        StartPvPFight(hardness);
        return;
    }
    game::FightSetup setup{.level = SavedLevel()};
    const std::array flags{&setup.altered, &setup.isWeaken, &setup.isCoreBoosted};
    for (const std::string& word : std::span(call.arguments).subspan(1)) {
        if (const std::optional<int> level = TryParse<int>(word)) {
            setup.level = *level;
        } else {
            *flags.at(ParseChoice(word, {"altered", "weakened", "boosted"})) = true;
        }
    }
    StartFight(Parse<int>(call.arguments[0]), setup);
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

void Direct(const Command::Call& call) {
    DirectEnemy(call.arguments[0]);
}

} // namespace

Commands FightCommands() {
    return {{"fight ID [altered] [weakened] [boosted] [LEVEL]",
             "starts a fight against that enemy; `fight pvp [HARDNESS]` against a league opponent", Fight},
            {"enemy ORDER",
             "calm, simple, hard, projectile, guard, tease, stun, flinch, fall, or a part to lose", Direct},
            {"autoplay LEVEL", "a bot plays by pointer alone until that level is saved", Autoplay},
            {"autofight", "the bot plays until a fight is won or lost", FinishFight},
            {"state", "prints the game's state, the level and the healths", PrintState},
            {"location NAME", "moves to that location, such as backgroundMoon", Location}};
}

} // namespace tools
