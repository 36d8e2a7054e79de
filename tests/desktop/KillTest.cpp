#include <chrono>
#include <cstdlib>
#include <fstream>
#include <random>
#include <set>
#include <thread>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <spawn.h>
#include <sys/wait.h>

#include "desktop/Shell.h"
#include "engine/platform/Files.h"
#include "engine/platform/TemporaryFolder.h"

namespace desktop {
namespace {

namespace fs = std::filesystem;

// Rounds that each play a while and are cut short by SIGKILL. KILLS in the environment asks for more.
int Rounds() {
    const char* asked = std::getenv("KILLS");
    return asked ? std::atoi(asked) : 6;
}

// What is played between kills: the bot's way through the game, buying, opening, upgrading and merging,
// and the monkey's random presses, which buy whatever they happen on. Neither ends before the kill.
std::string RoundScript(int round, const fs::path& journal) {
    return fmt::format("audit \"{}\"\n{}\n", journal.string(),
                       round % 2 == 0 ? "autoplay 60\nmonkey 100000" : "monkey 100000");
}

// The journal's fingerprints: every state that a frame left the save in.
std::set<std::string> Fingerprints(const fs::path& journal) {
    std::set<std::string> prints;
    std::ifstream lines(journal);
    for (std::string line; std::getline(lines, line);) {
        prints.insert(line.substr(0, line.find(' ')));
    }
    return prints;
}

class KillTest : public testing::Test {
protected:
    std::string Programs() const { return fs::read_symlink("/proc/self/exe").parent_path(); }

    // Starts a playtest on the data folder, with its output going to a file.
    pid_t Start(int round, const std::string& script) {
        const fs::path file = folder.Path() / fmt::format("round{}.txt", round);
        std::ofstream(file) << script;
        const std::string playtest = Programs() + "/playtest";
        const std::string seed = std::to_string(round + 1);
        const std::string command = fmt::format("exec '{}' --data-dir '{}' --seed {} '{}' >'{}.out' 2>&1",
                                                playtest, data.string(), seed, file.string(), file.string());
        std::vector<char*> arguments{const_cast<char*>("sh"), const_cast<char*>("-c"),
                                     const_cast<char*>(command.c_str()), nullptr};
        pid_t child = 0;
        EXPECT_EQ(posix_spawn(&child, "/bin/sh", nullptr, nullptr, arguments.data(), environ), 0);
        return child;
    }

    std::string FingerprintOfSave() {
        const ShellResult result =
            Shell(fmt::format("echo fingerprint | playtest --data-dir '{}' -", data.string()));
        EXPECT_EQ(result.status, 0) << result.output;
        return result.output.substr(0, result.output.find('\n'));
    }

    engine::TemporaryFolder folder;
    fs::path data = folder.Path() / "data";
    fs::path journal = folder.Path() / "journal";
};

TEST_F(KillTest, AGameKilledAtAnyMomentRestartsWithNothingHalfBoughtOrHalfPaid) {
    std::mt19937 random(std::random_device{}());
    std::string before = FingerprintOfSave();
    for (int round = 0; round < Rounds(); ++round) {
        fs::remove(journal);
        const pid_t child = Start(round, RoundScript(round, journal));
        std::this_thread::sleep_for(std::chrono::milliseconds(500 + random() % 6000));
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, WNOHANG), 0)
            << "round " << round << " ended by itself:\n"
            << engine::Files::Read(folder.Path() / fmt::format("round{}.txt.out", round)).value_or("");
        kill(child, SIGKILL);
        waitpid(child, &status, 0);

        const std::string after = FingerprintOfSave();
        std::set<std::string> states = Fingerprints(journal);
        states.insert(before);
        EXPECT_THAT(states, testing::Contains(after)) << "round " << round << " left a save no frame made";
        before = after;
    }
    const ShellResult level =
        Shell(fmt::format("echo 'get s_id008' | playtest --data-dir '{}' -", data.string()));
    const ShellResult nextLevel = Shell(fmt::format("echo 'autoplay {}' | playtest --data-dir '{}' -",
                                                    std::stoi(level.output) + 1, data.string()));
    EXPECT_EQ(nextLevel.status, 0) << nextLevel.output;
}

} // namespace
} // namespace desktop
