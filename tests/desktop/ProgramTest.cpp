#include <fstream>

#include <gmock/gmock.h>

#include "desktop/Shell.h"
#include "desktop/VirtualDisplay.h"
#include "engine/platform/InstanceLock.h"
#include "engine/platform/TemporaryFolder.h"

namespace desktop {
namespace {

using testing::HasSubstr;

// The player's program, run from a folder that has nothing to do with it.
class ProgramTest : public testing::Test {
protected:
    ShellResult Run(const std::string& command) {
        return Shell(fmt::format("cd '{}'; export XDG_DATA_HOME=$PWD ALSOFT_DRIVERS=none; {}",
                                 folder.Path().string(), command));
    }

    engine::TemporaryFolder folder;
    VirtualDisplay display;
};

TEST_F(ProgramTest, BadInputEndsInOneClearLine) {
    const engine::InstanceLock running(folder.Path() / "taken");
    std::ofstream(folder.Path() / "broken.yaml") << "name: scene\ncolour: red\n";
    const std::pair<const char*, const char*> cases[] = {
        {"cindergale --fullscreen", "--help"},
        {"cindergale --size big", "540x1080"},
        {"cindergale --size 800x600", "0.45 to 0.75"},
        {"cindergale --size 0x0", "height"},
        {"cindergale --scene broken.yaml", "--dev"},
        {"cindergale --data-dir broken.yaml/data", "--data-dir"},
        {"cindergale --data-dir taken", "already running"},
        {"HOME= XDG_DATA_HOME= cindergale", "--data-dir"},
        {"DISPLAY= cindergale", "graphical desktop"},
        {"DISPLAY= WAYLAND_DISPLAY=gone cindergale", "graphical desktop"},
        {"MESA_GLES_VERSION_OVERRIDE=2.0 LIBGL_ALWAYS_SOFTWARE=1 cindergale", "OpenGL ES 3"},
        {"cindergale --dev --scene broken.yaml", "broken.yaml:2"},
        {"cindergale --dev --scene absent", "absent.yaml"},
        {"mkdir -p a/b; cp \"$(command -v cindergale)\" a/b; a/b/cindergale", "assets"},
    };
    for (const auto& [command, advice] : cases) {
        const ShellResult result = Run(command);
        EXPECT_THAT(result.status, testing::AnyOf(1, 2)) << command;
        EXPECT_THAT(result.output, HasSubstr(advice)) << command;
        EXPECT_EQ(std::ranges::count(result.output, '\n'), 1) << command << "\n" << result.output;
    }
}

TEST_F(ProgramTest, HelpAndVersionNeedNothing) {
    EXPECT_THAT(Run("DISPLAY= cindergale --help").output, HasSubstr("--data-dir"));
    const ShellResult version = Run("DISPLAY= cindergale --version");
    EXPECT_EQ(version.status, 0);
    EXPECT_THAT(version.output, testing::MatchesRegex("cindergale [0-9.]+\n"));
    EXPECT_TRUE(std::filesystem::is_empty(folder.Path()));
}

TEST_F(ProgramTest, RunsWithoutSoundLeavesTheTerminalAloneAndQuitsWhenAsked) {
    const ShellResult result =
        Run("cindergale & timeout 60 xdotool search --sync --name Cindergale >/dev/null;"
            "sleep 1; kill $!; wait $!");
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.output, "");
    EXPECT_TRUE(std::filesystem::exists(folder.Path() / "cindergale/progress.db"));
    EXPECT_THAT(Run("cat cindergale/cindergale.log").output, testing::Not(HasSubstr("FAULT")));
}

TEST_F(ProgramTest, PlaytestNamesTheLineThatFailed) {
    const ShellResult result = Run("printf 'set a int 3\\nget a\\nwait soon\\nget a' | DISPLAY= playtest -");
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.output, "3\nplaytest: -:3: wait soon: 'soon' is not a number\n");
}

} // namespace
} // namespace desktop
