#include "benchmark/Floor.h"

#include <array>
#include <cstdio>
#include <filesystem>
#include <vector>

#include <fcntl.h>
#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "playtest/PlaytestError.h"

namespace tools {
namespace {

// The program's arguments after the width: no multisampling, the fight, and where its picture goes.
constexpr const char* NO_SAMPLES = "0";
constexpr const char* FIGHT = "f";
constexpr std::string_view UNIT = " ms";
constexpr std::string_view VIDEO_DRIVER = "SDL_VIDEODRIVER=";

// All that the child wrote to the pipe's other end, once it has closed it.
std::string ReadAll(int descriptor) {
    std::string text;
    std::array<char, 512> chunk{};
    for (ssize_t got = 0; (got = read(descriptor, chunk.data(), chunk.size())) > 0;) {
        text.append(chunk.data(), static_cast<size_t>(got));
    }
    return text;
}

// The number just before the unit at the end of its one line.
double TimeIn(const std::string& output) {
    const size_t unit = output.rfind(UNIT);
    const size_t start = output.rfind(' ', unit == std::string::npos ? 0 : unit - 1);
    if (unit == std::string::npos || start == std::string::npos) {
        throw PlaytestError(fmt::format("the floor printed no time: '{}'", output));
    }
    return std::stod(output.substr(start + 1, unit - start - 1));
}

// Ours, with the window made off the screen, as the game's own is here. `driver` holds that setting.
std::vector<char*> Environment(std::string& driver) {
    driver = std::string(VIDEO_DRIVER) + "offscreen";
    std::vector<char*> environment;
    for (char** entry = environ; *entry; ++entry) {
        if (!std::string_view(*entry).starts_with(VIDEO_DRIVER)) {
            environment.push_back(*entry);
        }
    }
    environment.insert(environment.end(), {driver.data(), nullptr});
    return environment;
}

} // namespace

double Floor::Draw(int width) const {
    const std::string picture =
        (std::filesystem::temp_directory_path() / fmt::format("floor-{}.png", getpid())).string();
    std::string size = std::to_string(width);
    std::string samples = NO_SAMPLES;
    std::string scene = FIGHT;
    std::string name = program;
    std::array<char*, 6> arguments{
        name.data(), size.data(), samples.data(), scene.data(), const_cast<char*>(picture.c_str()), nullptr};
    std::string driver;
    std::vector<char*> environment = Environment(driver);

    std::array<int, 2> pipe{};
    if (::pipe2(pipe.data(), O_CLOEXEC) != 0) {
        throw PlaytestError("no pipe for the floor");
    }
    posix_spawn_file_actions_t actions{};
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipe[1], STDOUT_FILENO);
    pid_t child = 0;
    const bool spawned =
        posix_spawn(&child, program.c_str(), &actions, nullptr, arguments.data(), environment.data()) == 0;
    posix_spawn_file_actions_destroy(&actions);
    close(pipe[1]);
    const std::string output = spawned ? ReadAll(pipe[0]) : "";
    close(pipe[0]);
    int status = 0;
    const bool ran = spawned && waitpid(child, &status, 0) == child && status == 0;
    std::filesystem::remove(picture);
    if (!ran) {
        throw PlaytestError(fmt::format("the floor program {} failed", program));
    }
    return TimeIn(output);
}

} // namespace tools
