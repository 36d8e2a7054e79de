#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "benchmark/Measurement.h"
#include "benchmark/Scenario.h"
#include "desktop/CommandLine.h"
#include "playtest/PlaytestError.h"

namespace {

void MeasureInOwnProcess(std::string name) {
    std::string program = "/proc/self/exe";
    char* const arguments[] = {program.data(), name.data(), nullptr};
    pid_t child = 0;
    int status = 0;
    const bool ran = posix_spawn(&child, program.c_str(), nullptr, nullptr, arguments, environ) == 0 &&
                     waitpid(child, &status, 0) == child;
    if (!ran || status != 0) {
        throw tools::PlaytestError(fmt::format("the scenario {} failed", name));
    }
}

void Run(const std::vector<tools::Scenario>& scenarios, const std::string& chosen) {
    if (chosen.empty()) {
        for (const tools::Scenario& scenario : scenarios) {
            MeasureInOwnProcess(scenario.name);
        }
        return;
    }
    const auto found = std::ranges::find(scenarios, chosen, &tools::Scenario::name);
    if (found == scenarios.end()) {
        throw tools::PlaytestError(fmt::format("there is no scenario '{}'; --help lists them", chosen));
    }
    tools::Measure(*found);
}

} // namespace

int main(int count, char** arguments) {
    const std::vector<tools::Scenario> scenarios = tools::AllScenarios();
    std::string help = "Only this one of:";
    for (const tools::Scenario& scenario : scenarios) {
        help += " " + scenario.name;
    }

    std::string chosen;
    desktop::CommandLine commandLine("benchmark", "Measures the game, and prints a line for each figure.");
    commandLine.AddOption("scenario", "NAME", help, [&](const std::string& name) { chosen = name; });
    return commandLine.Run(count, arguments, [&] { Run(scenarios, chosen); });
}
