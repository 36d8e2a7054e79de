/*
 * Turns a text script into calls on a Driver, one command to a line. The command table is built
 * afresh from the groups for each run and for the help text. A command's usage string is both its
 * help and its grammar: its name and its argument counts are read from it.
 */
#include "playtest/Script.h"

#include <sstream>

#include "playtest/Command.h"

namespace tools {
namespace {

// The order here is the order of the help, and on a shared name the earlier group wins.
constexpr std::array GROUPS{
    &SaveCommands,

    &TimeCommands,

    &PictureCommands,

    &SoundCommands,

    &InputCommands,

    &SightCommands,

    &OutsideCommands,

    &FightCommands,
};

Commands AllCommands() {
    Commands all;
    for (const auto group : GROUPS) {
        std::ranges::move(group(), std::back_inserter(all));
    }
    return all;
}

const Command& FindCommand(const Commands& commands, std::string_view name) {
    for (const Command& command : commands) {
        if (command.usage.substr(0, command.usage.find(' ')) == name) {
            return command;
        }
    }
    throw PlaytestError(fmt::format("there is no command '{}'; playtest --help lists them", name));
}

void RunLine(Driver& driver, const Commands& commands, const std::string& line, std::ostream& out) {
    const Words words = SplitWords(line);
    if (words.empty()) {
        return;
    }
    const Command& command = FindCommand(commands, words.front());
    // Spaces in the usage count the arguments, and brackets the optional ones: "name A [B]" gives
    // most 2 and fewest 1. So a usage must hold no other spaces.
    const auto most = std::ranges::count(command.usage, ' ');
    const auto fewest = most - std::ranges::count(command.usage, '[');
    if (std::ssize(words) - 1 < fewest || std::ssize(words) - 1 > most) {
        throw PlaytestError(fmt::format("write it as: {}", command.usage));
    }
    if (command.bootsGame) {
        driver.Boot();
    }
    command.run({driver, Words(words.begin() + 1, words.end()), out});
    out.flush();
}

} // namespace

void RunScript(Driver& driver, std::istream& script, const std::string& name, std::ostream& out) {
    const Commands commands = AllCommands();
    int number = 1;
    // Blank lines run nothing but still count, so the number in an error matches the script.
    for (std::string line; std::getline(script, line); ++number) {
        try {
            RunLine(driver, commands, line, out);
        } catch (const std::exception& error) {
            throw PlaytestError(fmt::format("{}:{}: {}: {}", name, number, line, error.what()));
        }
    }
}

std::string RunScript(Driver& driver, const std::string& script) {
    std::istringstream lines(script);
    std::ostringstream out;
    RunScript(driver, lines, "script", out);
    return out.str();
}

std::string DescribeCommands() {
    constexpr size_t USAGE_WIDTH = 30;
    std::string text;
    for (const Command& command : AllCommands()) {
        // A usage too long for its column takes a line of its own.
        const bool fits = command.usage.size() < USAGE_WIDTH;
        // A usage of 29 characters still leaves a space before its help; one of 30 puts the help
        // on the next line, indented by 32 to the same column.
        text += fmt::format("  {:<{}}{}{}\n", command.usage, USAGE_WIDTH,
                            fits ? "" : "\n" + std::string(USAGE_WIDTH + 2, ' '), command.help);
    }
    return text;
}

} // namespace tools
