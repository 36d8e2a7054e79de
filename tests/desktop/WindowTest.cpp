/*
 * Works a real window on a virtual display with xdotool, and checks how the application turns
 * window events into input, pauses, saves and frames. The fixture's xdotool calls block the test,
 * so their effects are seen once RunUntil polls events and makes frames. Two tests hand control to
 * RunMainLoop instead, and need something inside a frame to end it. The last one starts the built
 * program and reads its log.
 */
#include <csignal>
#include <future>

#include <gmock/gmock.h>

#include "desktop/Application.h"
#include "desktop/MainLoop.h"
#include "desktop/Shell.h"
#include "desktop/VirtualDisplay.h"
#include "engine/data/Content.h"
#include "engine/platform/Device.h"
#include "engine/platform/Input.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/TemporaryFolder.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "engine/ui/Button.h"

namespace desktop {
namespace {

using namespace engine;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// Stands for a game that changes its save, without flushing, when it is told of a pause or the end.
class Witness : public Component {
public:
    std::function<void()> eachFrame = [] {};
    std::vector<bool> pauses;

private:
    void Update() override { eachFrame(); }
    void OnPause(bool paused) override { pauses.push_back(paused); }
    void OnQuit() override { Preferences::SetInt("quit", 1); }
};

// The game in a real window, worked from outside by xdotool.
class WindowTest : public testing::Test {
protected:
    WindowTest() {
        Content::Define("test/scene", "name: scene");
        application->Step(0);
        Xdotool("windowfocus --sync $W");
    }

    // $W is the window.
    static void Xdotool(const std::string& commands) {
        const ShellResult result =
            Shell("W=$(timeout 30 xdotool search --sync --name Cindergale); timeout 30 xdotool " + commands);
        EXPECT_EQ(result.status, 0) << result.output;
    }

    // Makes frames until `isMet`, and says whether it ever was.
    bool RunUntil(const std::function<bool()>& isMet) {
        for (const auto deadline = Clock::now() + 20s; Clock::now() < deadline;) {
            window.PollEvents();
            application->Step(0.01f);
            if (isMet()) {
                return true;
            }
            std::this_thread::sleep_for(2ms);
        }
        return false;
    }

    void Resize(int width, int height) {
        Xdotool(fmt::format("windowmove $W 0 0 windowsize --sync $W {} {}", width, height));
        // The bars left and right are equally wide, so twice the offset plus the view fills the
        // window once the new size has arrived: 365 * 2 + 270 = 1000.
        ASSERT_TRUE(RunUntil([&] { return window.View().x * 2 + window.View().width == width; }));
    }

    // From the window's top left corner.
    static void Click(int x, int y) { Xdotool(fmt::format("mousemove --window $W {} {} click 1", x, y)); }

    // The order matters: the display must exist before the window opens, and the folder must
    // outlast the application that keeps its save there. Members are destroyed in reverse.
    VirtualDisplay display;
    TemporaryFolder folder;
    std::optional<Application> application{Options{.dataFolder = folder.Path(), .scene = "test/scene"}};
    Window& window = application->OpenWindow(Window::Kind::ON_DISPLAY);
};

TEST_F(WindowTest, FitsTheDisplayAndMapsClicksThroughTheLetterbox) {
    EXPECT_EQ(Vec2(window.View().width, window.View().height), Vec2(450, 900));
    Click(150, 300);
    ASSERT_TRUE(RunUntil(Input::WasPointerPressed));
    // A window of 450 by 900 shows 540 by 1080 units, 1.2 to the pixel, and y counts from the
    // bottom: 150 * 1.2 = 180 and (900 - 300) * 1.2 = 720.
    EXPECT_EQ(Input::PointerPosition(), Vec2(180, 720));
    ASSERT_TRUE(RunUntil(Input::WasPointerReleased));

    Resize(1000, 540);
    Click(100, 100); // On a bar.
    // The view is now 270 wide beside a bar of 365, at 2 units to the pixel: 27 * 2 = 54 and (540
    // - 500) * 2 = 80. Had the bar passed on its click, that press would be seen first.
    Click(365 + 27, 500);
    ASSERT_TRUE(RunUntil(Input::WasPointerPressed));
    EXPECT_EQ(Input::PointerPosition(), Vec2(54, 80));
}

TEST_F(WindowTest, AClickPressesAButtonAlsoAfterAResize) {
    Content::Define("test/menu", R"(
        import: [kit/kit]
        name: canvas
        Canvas: {}
        children: [{use: button, with: {text: 战斗, width: 130}, at: [150, -300]}])");
    int clicks = 0;
    Scene::Instantiate("test/menu").GetInChildren<Button>()->onClick = [&] { ++clicks; };
    const auto clicksAfter = [&](int x, int y) {
        Click(x, y);
        EXPECT_TRUE(RunUntil(Input::WasPointerReleased));
        return clicks;
    };

    // The button lies 150 right of and 300 below the centre, so 420 from the left and 840 from the
    // top, or (350, 700) at 1.2 units to the pixel.
    EXPECT_EQ(clicksAfter(350, 700), 1);
    Resize(1000, 540); // Bars at the sides.
    EXPECT_EQ(clicksAfter(575, 420), 2);
    Resize(270, 940);                    // Bars above and below.
    EXPECT_EQ(clicksAfter(210, 730), 2); // Where a stretched screen would have it.
    // At 2 units to the pixel and under a bar of 200, the button is at 840 / 2 + 200 = 620.
    EXPECT_EQ(clicksAfter(210, 620), 3);
}

TEST_F(WindowTest, PassesOnKeysTheWheelAndText) {
    const auto sees = [&](InputEvent::Kind kind, std::function<bool(const InputEvent&)> matches) {
        return RunUntil([&] {
            return std::ranges::any_of(Input::Events(), [&](const InputEvent& event) {
                return event.kind == kind && matches(event);
            });
        });
    };
    Device::BeginTextEntry({Vec2(0), Vec2(100)});
    Click(10, 10);
    ASSERT_TRUE(RunUntil(Input::WasPointerReleased));

    Xdotool("key Escape");
    EXPECT_TRUE(RunUntil([] { return Input::WasKeyPressed(Key::BACK); }));
    Xdotool("click 4");
    EXPECT_TRUE(sees(InputEvent::Kind::WHEEL, [](const InputEvent& event) { return event.wheel == 1; }));
    Xdotool("type Q");
    EXPECT_TRUE(sees(InputEvent::Kind::TEXT, [](const InputEvent& event) { return event.text == "Q"; }));
}

TEST_F(WindowTest, HidingPausesAndClosingSaves) {
    auto& witness = Scene::Root().AddChild("witness").Add<Witness>();
    std::future<void> player;
    witness.eachFrame = [&] {
        if (!player.valid()) {
            // The unmapping runs on a thread of its own, since it has to happen while the main
            // loop goes on making frames.
            player = std::async(std::launch::async, Xdotool, "windowunmap --sync $W sleep 1 windowmap $W");
        }
        if (witness.pauses.size() == 2 || Time::Real() > 20) {
            std::raise(SIGTERM); // The same event as the title bar's cross, which needs a window manager.
        }
    };
    const auto start = Clock::now();
    RunMainLoop(*application, window);
    const std::chrono::duration<double> elapsed = Clock::now() - start;

    EXPECT_THAT(witness.pauses, testing::ElementsAre(true, false));
    // The window is hidden for about a second, which the game's clock must leave out; half a
    // second is the margin.
    EXPECT_LT(Time::Real(), elapsed.count() - 0.5);
    // Opening the same folder anew shows whether closing saved the value, which the witness never
    // flushed.
    application.emplace(Options{.dataFolder = folder.Path()});
    EXPECT_EQ(Preferences::GetInt("quit"), 1);
}

TEST_F(WindowTest, NeverRunsAheadOfTheFrameRate) {
    Scene::Root().AddChild("witness").Add<Witness>().eachFrame = [] {
        if (Time::Frame() > 30) {
            Device::RequestQuit();
        }
    };
    const auto start = Clock::now();
    RunMainLoop(*application, window);
    // Thirty frames at 60 a second take 500 ms.
    EXPECT_GE(Clock::now() - start, 499ms);
}

TEST(WindowSamplesTest, OnlyAGpuMultisamples) {
    const VirtualDisplay display;
    // Mesa's software rasteriser can be told to go by another name.
    for (const auto& [name, samples] : {std::pair("llvmpipe", 0), std::pair("Some GPU", 4)}) {
        const TemporaryFolder folder;
        // The missing scene ends the program by itself, and the log printed afterwards holds the
        // renderer's name and samples.
        const ShellResult log =
            Shell(fmt::format("cd '{}'; LIBGL_ALWAYS_SOFTWARE=1 force_gl_renderer='{}' ALSOFT_DRIVERS=none "
                              "cindergale --data-dir . --dev --scene absent; cat cindergale.log",
                              folder.Path().string(), name));
        EXPECT_THAT(log.output, testing::HasSubstr(fmt::format("{}, {} samples", name, samples)));
    }
}

} // namespace
} // namespace desktop
