#include "desktop/Application.h"

#include <random>
#include <utility>

#include "desktop/Folders.h"
#include "desktop/Vibrator.h"
#include "engine/data/Content.h"
#include "engine/math/Random.h"
#include "engine/platform/Device.h"
#include "engine/platform/Files.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Scene.h"
#include "game/flow/Game.h"

namespace desktop {
namespace {

using namespace engine;

std::string_view Label(LogLevel level) {
    // LABELS is indexed by the level's value, so it must follow the order of LogLevel.
    constexpr std::array LABELS{"", "warning: ", "error: ", "FAULT: "};
    return LABELS.at(static_cast<size_t>(level));
}

} // namespace

// The folder is claimed before the log in it is opened, so a claim that throws leaves the log
// untouched.
Application::Application(const Options& options)
    : dataFolder(options.dataFolder.empty() ? DefaultDataFolder()
                                            : std::filesystem::absolute(options.dataFolder)),
      lock(Files::Claim(dataFolder)),
      logFile(dataFolder / "cindergale.log"),
      logListener([this](LogLevel level, std::string_view line) {
          logFile.Write(fmt::format("{}{}", Label(level), line));
      }) {
    Content::SetRoot(FindAssetFolder());
    Files::SetDataFolder(dataFolder);
    Preferences::Open(dataFolder);
    Device::SetDevelopment(options.isDevelopment);
    Screen::SetSize(options.screenSize.value_or(Screen::Size()));
    Random::Seed(options.seed ? *options.seed : std::random_device()());

    // The members sdk and notifications have already defined their methods on the bridge by now.
    NativeBridge::Install(bridge);
    DefineVibrator(bridge);

    game::RegisterComponents();
    PublisherSdk::RegisterComponents();
    Scene::Load(options.scene.empty() ? game::START_SCENE : options.scene);
}

Application::~Application() {
    if (std::uncaught_exceptions() == 0) {
        engine.Quit();
    }
}

void Application::Step(float realSeconds) {
    notifications.Update();
    engine.Step(realSeconds);
}

Window& Application::OpenWindow(Window::Kind kind) {
    if (!window) {
        window.emplace(kind, "Cindergale");
        renderer.emplace();
    }
    return *window;
}

void Application::Draw() {
    const Viewport view = window.value().View();
    renderer->Draw({{view.x, view.y}, {view.width, view.height}}, [this] {
        if (std::exchange(showWithNext, false)) {
            window->Present();
        }
    });
}

} // namespace desktop
