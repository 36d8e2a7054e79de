/*
 * Reads the command line and plays one script through a driver that starts with the chosen options
 * and clock. The options fill the locals of `main`, which the closure given to `Run` passes on to
 * `Play`.
 */
#include <fstream>
#include <iostream>

#include "desktop/CommandLine.h"
#include "game/flow/Game.h"
#include "playtest/Driver.h"
#include "playtest/Script.h"
#include "playtest/Words.h"

namespace {

// A time that cannot be read is an error that shows the expected form; it does not fall back to
// the default clock.
engine::DateTime ParseClock(const std::string& text) {
    if (const auto clock = engine::DateTime::Parse(text)) {
        return *clock;
    }
    throw tools::PlaytestError("--clock: write it like 2027-01-04T10:00");
}

void Play(const desktop::Options& options, engine::DateTime clock, const std::string& script) {
    const bool isPiped = script == "-";
    // Opened before the driver is built, so that a wrong path fails first. For "-" the outcome
    // does not matter, as the commands come from standard input.
    std::ifstream file(script);
    if (!isPiped && !file) {
        throw tools::PlaytestError("cannot read the script " + script);
    }
    tools::Driver driver(options, clock);
    tools::RunScript(driver, isPiped ? std::cin : file, script, std::cout);
    driver.Close();
}

} // namespace

int main(int count, char** arguments) {
    desktop::Options options{.scene = game::START_SCENE};
    engine::DateTime clock = tools::Driver::DefaultClock();
    std::string script;

    desktop::CommandLine commandLine(
        "playtest",
        "Plays the game by a script, with no display. Without --data-dir it starts a new game.\n"
        "It starts at the login, as a player does; --scene scenes/game goes straight in.\n\n" +
            tools::DescribeCommands());
    commandLine.AddGameOptions(options);
    commandLine.AddOption("--seed", "N", "The seed of the game's dice (1)",
                          [&](const std::string& text) { options.seed = tools::Parse<uint64_t>(text); });
    commandLine.AddOption("--clock", "TIME", "The wall clock at the start (2027-01-04T10:00)",
                          [&](const std::string& text) { clock = ParseClock(text); });
    commandLine.AddRequired("script", "A file of commands, or - for standard input", script);
    // Captured by reference, so that `Play` gets the values the options have set by the time it is
    // called.
    return commandLine.Run(count, arguments, [&] { Play(options, clock, script); });
}
