#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "desktop/Application.h"
#include "engine/platform/DateTime.h"
#include "engine/platform/Input.h"
#include "engine/platform/TemporaryFolder.h"
#include "playtest/MixRecording.h"
#include "playtest/PlaytestError.h"
#include "playtest/SimulatedNetwork.h"

namespace tools {

// Plays the real game without a display, on a simulated clock at 60 frames a second and as fast as it
// can. The game boots with the first frame, so until then a test can prepare the save through
// Preferences and script the bridge. A fault in the log is thrown as PlaytestError when its frame ends.
// The engine's static services are the game's for as long as this lives, so there is one at a time.
class Driver {
public:
    using FrameObserver = std::function<void(std::chrono::nanoseconds stepTime)>;

    static constexpr int FRAMES_PER_SECOND = 60;
    static constexpr float DEFAULT_PATIENCE = 10;

    // Without a data folder it plays in a temporary one. Unless the options say otherwise, the seed is 1 and
    // it starts in the game scene, past the login.
    explicit Driver(desktop::Options options = {}, engine::DateTime clock = DefaultClock());
    ~Driver();

    // A Monday morning.
    static engine::DateTime DefaultClock();

    // The run.

    // Runs the first frame, unless that has happened.
    void Boot();
    // Quits as closing the window does.
    void Close();
    // Closes, and opens the same data folder without booting. The clock and the network carry on.
    void Reopen();
    void Restart();

    // Time.

    void Step(int frames = 1);
    void Wait(float seconds);
    // Fails, naming `what`, if `isMet` is still false after that long.
    void WaitUntil(const std::function<bool()>& isMet, std::string_view what,
                   float seconds = DEFAULT_PATIENCE);
    // Moves the wall clock alone, either way.
    void MoveClock(engine::TimeSpan span);
    // Calls the observer after every frame from now on; null for none.
    void ObserveFrames(FrameObserver observer) { frameObserver = std::move(observer); }
    // Calls the observer whenever the game may commit its save, before it does: at the end of every
    // frame, and on pausing and quitting. What it sees is all that a kill can leave on disk. Null for none.
    void ObserveSave(std::function<void()> observer) { saveObserver = std::move(observer); }

    // Input. Each call lets the frames pass in which the game sees it. Positions are in screen pixels
    // from the bottom left; a target is a node's name or path, a visible text, or "x,y".

    void Tap(std::string_view target);
    void Press(std::string_view target);
    void PressAt(engine::Vec2 position);
    // Moves the held pointer, over several frames as a finger does.
    void Drag(engine::Vec2 offset);
    void Release();
    void PressKey(engine::Key key);
    void Back() { PressKey(engine::Key::BACK); }
    void Type(std::string text);
    // Waits until a target can be seen.
    void Until(std::string_view target, float seconds = DEFAULT_PATIENCE);

    // Pictures. The first one opens a window off the screen; no time passes.

    engine::Bitmap Picture();
    void Shot(const std::filesystem::path& file);

    // What is on the screen. Sight has the details, and the places of the buttons.

    bool Sees(std::string_view target);
    std::vector<std::string> Texts();
    // The paths of the buttons that can be pressed.
    std::vector<std::string> Buttons();
    // A line for each text that leaves its box or the screen, or overlaps another: none on a sound screen.
    std::vector<std::string> Misfits();

    // Sound. A recording begins before the game boots, so that it hears the music from the start, and ends
    // at the latest when the game closes.

    void StartRecording(const std::filesystem::path& file);
    MixRecording::Report StopRecording();

    // The outside.

    desktop::Application& App();
    desktop::DesktopBridge& Bridge() { return App().Bridge(); }
    SimulatedNetwork& Network() { return network; }
    // Holds over restarts.
    void SetVideo(desktop::PublisherSdk::Video answer);
    const std::filesystem::path& DataFolder() const { return options.dataFolder; }
    // Bridge calls, web requests and sounds since this was last asked, or the latest CallLog::MOST_LINES.
    std::vector<std::string> TakeCalls();
    // Lines of the error log since this was last asked, or the first MOST_ERRORS: a long run that never
    // asks keeps no more.
    std::vector<std::string> TakeErrors() { return std::exchange(errors, {}); }
    static constexpr std::size_t MOST_ERRORS = 1000;

private:
    void Open();
    void Hear(engine::LogLevel level, std::string_view line);
    void FailOnFaults();
    void Send(engine::InputEvent event);
    void RequireHeld() const;

    desktop::Options options;
    std::optional<engine::TemporaryFolder> temporaryFolder;
    engine::DateTime clock; // While the game is closed.
    SimulatedNetwork network;
    desktop::PublisherSdk::Video video = desktop::PublisherSdk::Video::WATCH;
    FrameObserver frameObserver;
    std::function<void()> saveObserver;
    std::unique_ptr<MixRecording> recording;
    std::vector<std::string> faults;
    std::vector<std::string> errors;
    engine::Log::Listener listener;
    std::unique_ptr<desktop::Application> application;
};

} // namespace tools
