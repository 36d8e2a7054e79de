#include <fstream>

#include <gmock/gmock.h>

#include "desktop/Shell.h"
#include "desktop/VirtualDisplay.h"
#include "engine/base/PerRun.h"
#include "engine/platform/InstanceLock.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Screen.h"
#include "engine/platform/TemporaryFolder.h"
#include "game/flow/Game.h"
#include "playtest/Driver.h"
#include "playtest/Targets.h"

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

TEST_F(ProgramTest, AnEmptyDataFolderIsRefusedBeforeAnythingIsWritten) {
    for (const char* program :
         {"timeout 20 cindergale --data-dir ''", "playtest --data-dir '' - </dev/null"}) {
        const ShellResult result = Run(program);
        EXPECT_EQ(result.status, 2) << program;
        EXPECT_THAT(result.output, HasSubstr("--data-dir")) << program;
        EXPECT_TRUE(std::filesystem::is_empty(folder.Path())) << program;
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

// The way from the login into the first fight and out through the exit panel, as shell commands that work
// the window $W with xdotool. The driver plays it first, to find each button where a player would. Before a
// click the script waits for the log to say that the screen has come, and then for what slides in to settle:
// under the sanitizers, on a loaded machine, a scene can take many seconds to load. A login screen that has
// come may still be too busy to take a click, so the box is ticked until the log says it is, and the login
// pressed again until the home screen shows (a press while logging in is ignored).
std::string WayFromTheLoginToTheExit(float windowScale) {
    tools::Driver driver({.scene = game::START_SCENE});
    std::string script =
        "await() { for i in $(seq $2); do grep -q \"$1\" data/cindergale.log && return 0; sleep 0.1; done;"
        " return 1; }; W=$(timeout 60 xdotool search --sync --name Cindergale)";
    const auto click = [&](std::string_view target) {
        const engine::Vec2 at = tools::LocateTarget(target);
        driver.Tap(target);
        return fmt::format("xdotool mousemove --window $W {} {} click 1", std::lround(at.x * windowScale),
                           std::lround((engine::Screen::Size().y - at.y) * windowScale));
    };
    script += "; await 'init ZQMANAGER' 900; sleep 2";
    driver.Wait(1);
    script += fmt::format(
        "; for i in $(seq 20); do grep duigouStatus data/cindergale.log | tail -n 1 | grep -q True"
        " && break; {}; sleep 1; done",
        click("agree"));
    script += fmt::format("; for i in $(seq 5); do {}; await app_home_show 200 && break; done; sleep 4",
                          click("guestLogin"));
    driver.Wait(3);
    script += "; " + click("buttonPlay");
    // The lead-in of a fight alone takes three seconds.
    script += "; sleep 7; xdotool key --window $W Escape; sleep 3";
    driver.Wait(5);
    driver.Back();
    driver.Until("confirmExit");
    script += "; " + click("confirmExit");
    return script;
}

TEST_F(ProgramTest, APlayerClicksThroughTheLoginIntoAFightAndQuitsWithTheSaveKept) {
    // The display is 1000 high, and so the window 900.
    const std::string script = WayFromTheLoginToTheExit(900.f / 1080);
    const ShellResult result =
        Run("timeout 150 cindergale --data-dir data & (" + script + ") >/dev/null 2>&1; wait $!");
    EXPECT_EQ(result.status, 0) << result.output;
    EXPECT_EQ(result.output, "");
    EXPECT_THAT(Run("cat data/cindergale.log").output, testing::Not(HasSubstr("FAULT")));

    engine::Preferences::Open(folder.Path() / "data");
    EXPECT_NE(engine::Preferences::GetText("ZqLoginId"), "");
    EXPECT_EQ(engine::Preferences::GetInt("s_id0018"), 1) << "the fight began";
    engine::EndRun();
}

TEST_F(ProgramTest, PlaytestNamesTheLineThatFailed) {
    const ShellResult result = Run("printf 'set a int 3\\nget a\\nwait soon\\nget a' | DISPLAY= playtest -");
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.output, "3\nplaytest: -:3: wait soon: 'soon' is not a number\n");
}

} // namespace
} // namespace desktop
