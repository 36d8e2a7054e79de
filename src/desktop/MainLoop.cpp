#include "desktop/MainLoop.h"

#include <chrono>
#include <thread>

#include "desktop/Application.h"
#include "engine/platform/Device.h"
#include "engine/scene/Time.h"

namespace desktop {
namespace {

using Clock = std::chrono::steady_clock;

Clock::duration FramePeriod() {
    return Clock::duration(std::chrono::seconds(1)) / std::max(1, engine::Time::TargetFrameRate());
}

} // namespace

void RunMainLoop(Application& application, engine::Window& window) {
    Clock::time_point due = Clock::now();
    Clock::time_point previous = due - FramePeriod();
    while (!window.IsCloseRequested() && !engine::Device::IsQuitRequested()) {
        const bool wasMinimised = window.IsMinimised();
        window.PollEvents();
        application.SetPaused(window.IsMinimised());
        if (window.IsMinimised() || window.IsCloseRequested()) {
            application.Notifications().Update(); // They matter most while the game is out of sight.
            continue;
        }

        const Clock::time_point now = Clock::now();
        const std::chrono::duration<float> elapsed = wasMinimised ? FramePeriod() : now - previous;
        previous = now;
        application.Step(elapsed.count());
        application.Draw();

        // Counting from when the frame was due keeps the rate exact. Lost time is not made up for.
        due = std::max(due + FramePeriod(), Clock::now());
        // With time to spare the frame is shown at once. A late one is shown by the next Draw, which batches
        // its own frame while the driver finishes this one, so that a slow frame costs the larger of the two.
        if (Clock::now() < due) {
            window.Present();
        } else {
            application.ShowWithNextFrame();
        }
        std::this_thread::sleep_until(due);
    }
}

} // namespace desktop
