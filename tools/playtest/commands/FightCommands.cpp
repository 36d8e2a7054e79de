/*
 * Starts fights, sets bots to play, and prints or changes what goes on in a fight. The table at
 * the end ties each command to a handler, which reads its words by position. Both bot commands
 * build a bot for the one call and share the style parser; the tally is read from the current
 * Scorecard, not from the bot.
 */
#include "playtest/Command.h"
#include "playtest/Fights.h"
#include "playtest/autoplay/Bot.h"

namespace tools {
namespace {

void Fight(const Command::Call& call) {
    // This word is tested before anything is parsed as an enemy's ID, which has to be a number.
    if (call.arguments[0] == "pvp") {
        const float hardness = call.arguments.size() > 1 ? Parse<float>(call.arguments[1]) : 0.5f;
        StartPvPFight(hardness);
        return;
    }
    // The saved level stands unless one of the words is a number.
    game::FightSetup setup{.level = SavedLevel()};
    // These point into setup, in the order of the words given to ParseChoice below, whose result
    // is the index here: "weakened" is 1 and sets isWeaken. A new flag needs its place in both
    // lists.
    const std::array flags{&setup.altered, &setup.isWeaken, &setup.isCoreBoosted};
    // The first word is the ID; the rest may come in any order. `fight 3 hard 20` sets HARD and
    // level 20, and of two numbers the later one wins.
    for (const std::string& word : std::span(call.arguments).subspan(1)) {
        if (const std::optional<int> level = TryParse<int>(word)) {
            setup.level = *level;
        } else if (word == "hard") {
            setup.missionHardType = game::MissionHardType::HARD;
        } else {
            *flags.at(ParseChoice(word, {"altered", "weakened", "boosted"})) = true;
        }
    }
    StartFight(Parse<int>(call.arguments[0]), setup);
}

// A way of playing that leaves something out, to measure how much the game asks for it.
Bot::Style ParseStyle(const Words& words, size_t index) {
    // The style is optional; index is where it would stand, 1 after the level of autoplay and 0
    // for autofight.
    if (words.size() <= index) {
        return {};
    }
    // Each style switches off only the fields it names, and the others keep their defaults.
    return ParseChoice(words[index], {"careless", "ungeared"}) == 0
               ? Bot::Style{.defends = false, .steady = false}
               : Bot::Style{.buildsGear = false};
}

void Autoplay(const Command::Call& call) {
    Bot(call.driver, ParseStyle(call.arguments, 1)).PlayToLevel(Parse<int>(call.arguments[0]));
}

void FinishFight(const Command::Call& call) {
    using enum game::GameStateType;
    // Either outcome ends the run, so a lost fight stops the bot as a won one does.
    Bot(call.driver, ParseStyle(call.arguments, 0)).PlayUntil([] {
        return CurrentState() == LEVEL_COMPLETE || CurrentState() == LEVEL_LOST;
    });
}

void PrintTally(const Command::Call& call) {
    call.out << Scorecard::Current().Take().Describe();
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
    return {
        {"fight ID [altered] [weakened] [boosted] [hard] [LEVEL]",
         "starts a fight against that enemy, `hard` as a hard mission's; `fight pvp [HARDNESS]` against a "
         "league "
         "opponent",
         Fight},
        {"enemy ORDER", "calm, simple, hard, projectile, guard, tease, stun, flinch, fall, or a part to lose",
         Direct},
        {"autoplay LEVEL [STYLE]",
         "a bot plays by pointer alone until that level is saved; `careless` never blocks or dodges, is slow "
         "and drags by chance, `ungeared` upgrades and merges only when a lesson makes it",
         Autoplay},
        {"autofight [STYLE]", "the bot plays until a fight is won or lost", FinishFight},
        {"tally", "prints the fights the bots have won and lost since last asked, by ten levels", PrintTally},
        {"state", "prints the game's state, the level and the healths", PrintState},
        {"location NAME", "moves to that location, such as backgroundMoon", Location}};
}

} // namespace tools
