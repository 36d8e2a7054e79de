/*
 * Runs the benchmark in one of two roles. With no scenario named, the process starts its own
 * program again for each scenario, one after the other, and waits for it. With a name, as those
 * children get, it measures that scenario itself. The first child that fails ends the loop, so the
 * later scenarios are not run.
 */
#include <charconv>
#include <vector>

#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "benchmark/Floor.h"
#include "benchmark/Measurement.h"
#include "benchmark/Scenario.h"
#include "desktop/CommandLine.h"
#include "playtest/PlaytestError.h"

namespace {

// Zero rounds leave each scenario its own count, and no floor program leaves the floor out.
struct Choice {
    std::string scenario;
    int rounds = 0;
    std::string floor;
};

// The name comes by value because the argument array wants mutable char pointers. The strings
// behind those pointers are locals of this function, so they outlive the spawn.
void MeasureInOwnProcess(std::string name, const Choice& chosen) {
    std::string program = "/proc/self/exe";
    std::string roundsOption = "--rounds";
    std::string roundsValue = std::to_string(chosen.rounds);
    std::string floorOption = "--floor";
    std::string floorProgram = chosen.floor;
    std::vector<char*> arguments{program.data(), name.data()};
    if (chosen.rounds > 0) {
        arguments.insert(arguments.end(), {roundsOption.data(), roundsValue.data()});
    }
    if (!floorProgram.empty()) {
        arguments.insert(arguments.end(), {floorOption.data(), floorProgram.data()});
    }
    arguments.push_back(nullptr);
    pid_t child = 0;
    int status = 0;
    // The status is zero just for a child that exited with code 0, so a non-zero exit code and a
    // death by signal both count as failure.
    const bool ran = posix_spawn(&child, program.c_str(), nullptr, nullptr, arguments.data(), environ) == 0 &&
                     waitpid(child, &status, 0) == child;
    if (!ran || status != 0) {
        throw tools::PlaytestError(fmt::format("the scenario {} failed", name));
    }
}

int ParseRounds(const std::string& text) {
    int rounds = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), rounds);
    // Parsing stops at the first character that is no digit, so "12x" fails the end check, while
    // empty or overflowing text sets the error. Zero is refused because in Choice it means that no
    // count was given.
    if (error != std::errc() || end != text.data() + text.size() || rounds < 1) {
        throw tools::PlaytestError(fmt::format("--rounds takes a count of at least 1, not '{}'", text));
    }
    return rounds;
}

void Run(const std::vector<tools::Scenario>& scenarios, const Choice& chosen) {
    if (chosen.scenario.empty()) {
        for (const tools::Scenario& scenario : scenarios) {
            MeasureInOwnProcess(scenario.name, chosen);
        }
        return;
    }
    const auto found = std::ranges::find(scenarios, chosen.scenario, &tools::Scenario::name);
    if (found == scenarios.end()) {
        throw tools::PlaytestError(
            fmt::format("there is no scenario '{}'; --help lists them", chosen.scenario));
    }
    // A copy, as the list is const and the round count may be replaced.
    tools::Scenario scenario = *found;
    if (chosen.rounds > 0) {
        scenario.roundsForMemory = chosen.rounds;
    }
    tools::Measure(scenario, tools::Floor(chosen.floor));
}

} // namespace

int main(int count, char** arguments) {
    const std::vector<tools::Scenario> scenarios = tools::AllScenarios();
    std::string help = "Only this one of:";
    for (const tools::Scenario& scenario : scenarios) {
        help += " " + scenario.name;
    }

    Choice chosen;
    desktop::CommandLine commandLine("benchmark", "Measures the game, and prints a line for each figure.");
    // The name goes without dashes, which is how MeasureInOwnProcess passes it.
    commandLine.AddOption("scenario", "NAME", help, [&](const std::string& name) { chosen.scenario = name; });
    commandLine.AddOption("--rounds", "N", "Reads the memory growth over this many rounds",
                          [&](const std::string& count) { chosen.rounds = ParseRounds(count); });
    commandLine.AddOption(
        "--floor", "PROGRAM",
        "Draws the bare fight with this program before and after each scenario's frames, and "
        "gives their ratio to it",
        [&](const std::string& program) { chosen.floor = program; });
    return commandLine.Run(count, arguments, [&] { Run(scenarios, chosen); });
}
