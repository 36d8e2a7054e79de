#pragma once

#include <optional>

#include "desktop/DesktopBridge.h"
#include "desktop/Options.h"
#include "desktop/notifications/NotificationService.h"
#include "desktop/sdk/PublisherSdk.h"
#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/platform/InstanceLock.h"
#include "engine/platform/LogFile.h"
#include "engine/platform/Window.h"
#include "engine/render/Renderer.h"

namespace desktop {

// One run of the whole game on this machine: the data folder, the engine, and the stand-ins for the
// phone. The player's program and the playtest driver both boot this, and differ only in who makes
// the frames. What the game can't run without is thrown as FatalError.
class Application {
public:
    // Claims the data folder and loads the save. No game code runs before the first Step.
    explicit Application(const Options& options);
    // Gives the quit notice and commits the save, unless an exception is ending the run in mid-frame.
    ~Application();

    void Step(float realSeconds);
    void SetPaused(bool paused) { engine.SetPaused(paused); }

    // Nothing needs a window until it is drawn. A second call gives the same one.
    engine::Window& OpenWindow(engine::Window::Kind kind);
    // Draws the scene into the open window. A frame left to be shown with this one is shown on the way, as
    // soon as the driver has finished it and before any of the new one is sent.
    void Draw();
    // Has the next Draw show the frame drawn last, which the driver goes on drawing meanwhile.
    void ShowWithNextFrame() { showWithNext = true; }
    // There is one once the window is open.
    engine::Renderer& GetRenderer() { return renderer.value(); }

    DesktopBridge& Bridge() { return bridge; }
    PublisherSdk& Sdk() { return sdk; }
    NotificationService& Notifications() { return notifications; }

private:
    std::filesystem::path dataFolder;
    engine::InstanceLock lock;
    engine::LogFile logFile;
    engine::Log::Listener logListener;
    // Before the engine, so that they outlast the scene.
    std::optional<engine::Window> window;
    std::optional<engine::Renderer> renderer;
    bool showWithNext = false;
    DesktopBridge bridge;
    PublisherSdk sdk{bridge};
    NotificationService notifications{bridge, dataFolder};
    engine::Engine engine;
};

} // namespace desktop
