/*
 * Runs the game for the player: parses the options, boots the application, opens the window and
 * the speakers, and hands over to the main loop. An error on the way unwinds to CommandLine::Run,
 * which prints it and gives the exit status.
 */
#include <csignal>

#include "desktop/Application.h"
#include "desktop/CommandLine.h"
#include "desktop/MainLoop.h"
#include "desktop/TerminalCapture.h"
#include "desktop/notifications/DesktopNotifier.h"
#include "engine/audio/Audio.h"
#include "engine/base/FatalError.h"

namespace {

engine::Window& OpenDevices(desktop::Application& application, const desktop::Options& options) {
    using Kind = engine::Window::Kind;
    // Lives until the return, so it catches what the devices print while opening, and the terminal
    // is back before the first frame.
    const desktop::TerminalCapture capture;
    engine::Window& window = application.OpenWindow(options.screenSize ? Kind::AT_SIZE : Kind::ON_DISPLAY);
    engine::Audio::OpenSpeakers();
    return window;
}

void Play(const desktop::Options& options) {
    // Checked before the application exists, so that a refused run doesn't claim the data folder
    // or load the save.
    if (!options.scene.empty() && !options.isDevelopment) {
        throw engine::FatalError("--scene is for development. Add --dev.");
    }
    desktop::Application application(options);
    application.Notifications().SetDisplay(std::make_unique<desktop::DesktopNotifier>());
    desktop::RunMainLoop(application, OpenDevices(application, options));
}

} // namespace

int main(int count, char** arguments) {
    // A limit on file sizes should fail a write, which is retried, and not end the game.
    std::signal(SIGXFSZ, SIG_IGN);

    // Outlives Run, whose parse fills it before Play reads it.
    desktop::Options options;
    desktop::CommandLine commandLine("cindergale",
                                     "A robot-fighting game. The mouse is your finger; Escape goes back.");
    commandLine.AddGameOptions(options);
    return commandLine.Run(count, arguments, [&] { Play(options); });
}
