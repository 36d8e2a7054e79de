/*
 * Runs the game frame by frame under simulated time. Open() builds the application and connects it
 * to the clock, network and video answer that the driver keeps, which is how these carry over when
 * Close() discards the application. Step() is where game time advances: it moves the wall clock,
 * runs the frame, feeds the recording and the observer, and then throws any fault that the log
 * listener has collected.
 */
#include "playtest/Driver.h"

#include "engine/audio/Audio.h"
#include "engine/platform/CallLog.h"
#include "engine/platform/Device.h"
#include "engine/platform/Network.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Screen.h"
#include "engine/platform/WallClock.h"
#include "engine/scene/Time.h"
#include "game/flow/Game.h"

namespace tools {
namespace {

using namespace engine;

constexpr float FRAME_SECONDS = 1.0f / Driver::FRAMES_PER_SECOND;

int FramesIn(float seconds) {
    return RoundToInt(seconds * Driver::FRAMES_PER_SECOND);
}

// A frame is no whole number of ticks. Counting from the start keeps the wall clock from drifting.
TimeSpan TimeOfFrames(int64_t frames) {
    return TimeSpan::FromTicks(frames * TimeSpan::TICKS_PER_SECOND / Driver::FRAMES_PER_SECOND);
}

} // namespace

Driver::Driver(desktop::Options startOptions, DateTime clock)
    : options(std::move(startOptions)),
      clock(clock),
      listener([this](LogLevel level, std::string_view line) { Hear(level, line); }) {
    // The folder belongs to the driver and not to the application, so a save outlasts Reopen().
    if (options.dataFolder.empty()) {
        options.dataFolder = temporaryFolder.emplace().Path();
    }
    if (options.scene.empty()) {
        options.scene = game::GAME_SCENE;
    }
    options.seed = options.seed.value_or(1);
    Open();
}

Driver::~Driver() = default;

DateTime Driver::DefaultClock() {
    return DateTime::FromCalendar(2027, 1, 4, 10).value();
}

void Driver::Open() {
    application = std::make_unique<desktop::Application>(options);
    // The observer is looked up at each call, so one that is set or replaced after opening takes
    // effect.
    Preferences::Watch([this] {
        if (saveObserver) {
            saveObserver();
        }
    });
    application->Sdk().SetVideo(video);
    WallClock::Simulate(clock);
    // Qualified, because within this class the plain name means the member function Network().
    engine::Network::Install(network);
    CallLog::StartRecording();
}

void Driver::Boot() {
    if (Time::Frame() == 0) {
        Step();
    }
}

void Driver::Close() {
    if (recording) {
        // The recording is finished while the application still exists.
        StopRecording();
    }
    if (application) {
        // Kept for the next Open(), which resumes the simulated clock from here.
        clock = WallClock::Now();
        application.reset();
    }
    // Comes last, so that faults logged during shutdown are reported too.
    FailOnFaults();
}

void Driver::Reopen() {
    Close();
    Open();
}

void Driver::Restart() {
    Reopen();
    Boot();
}

Bitmap Driver::Picture() {
    Boot();
    App().OpenWindow(Window::Kind::OFFSCREEN);
    return App().GetRenderer().Capture(Screen::Size());
}

void Driver::Shot(const std::filesystem::path& file) {
    if (!Picture().SavePng(file)) {
        throw PlaytestError("cannot write " + file.string());
    }
}

desktop::Application& Driver::App() {
    if (!application) {
        throw PlaytestError("the game is closed");
    }
    return *application;
}

void Driver::Step(int frames) {
    // Once the game has asked to quit, time passes without it, as it would for a player.
    for (int i = 0; i < frames && !Device::IsQuitRequested(); ++i) {
        WallClock::Advance(TimeOfFrames(Time::Frame() + 1) - TimeOfFrames(Time::Frame()));
        const auto start = std::chrono::steady_clock::now();
        App().Step(FRAME_SECONDS);
        if (recording) {
            recording->Hear(FRAME_SECONDS);
        }
        if (frameObserver) {
            frameObserver(std::chrono::steady_clock::now() - start);
        }
        FailOnFaults();
    }
}

void Driver::Wait(float seconds) {
    Step(FramesIn(seconds));
}

void Driver::WaitUntil(const std::function<bool()>& isMet, std::string_view what, float seconds) {
    Boot();
    // Counts its own rounds and not the game's frames, so the wait ends even when Step() stands
    // still after a quit. Ten seconds allow 600 steps, with a check before the first and after the
    // last.
    for (int frame = 0; !isMet(); ++frame) {
        if (frame >= FramesIn(seconds)) {
            throw PlaytestError(fmt::format("waited {} s in vain for {}", seconds, what));
        }
        Step();
    }
}

void Driver::MoveClock(TimeSpan span) {
    clock = clock + span;
    if (application) {
        WallClock::Advance(span);
    }
}

void Driver::StartRecording(const std::filesystem::path& file) {
    if (Time::Frame() > 0) {
        throw PlaytestError("a recording begins before the game boots, or it misses the music");
    }
    if (recording) {
        throw PlaytestError("the mix is already being recorded");
    }
    // Called only to throw if the game is closed.
    App();
    recording = std::make_unique<MixRecording>(file);
}

MixRecording::Report Driver::StopRecording() {
    if (!recording) {
        throw PlaytestError("nothing is being recorded");
    }
    // Taken out first, so that the driver counts as not recording even if Finish() throws.
    const std::unique_ptr<MixRecording> finished = std::move(recording);
    return finished->Finish();
}

void Driver::SetVideo(desktop::PublisherSdk::Video answer) {
    video = answer;
    App().Sdk().SetVideo(answer);
}

std::vector<std::string> Driver::TakeCalls() {
    return CallLog::Take();
}

void Driver::Hear(LogLevel level, std::string_view line) {
    // Only stores the line, since this is called from within logging; the throw waits for
    // FailOnFaults().
    if (level == LogLevel::FAULT) {
        faults.emplace_back(line);
    } else if (level == LogLevel::ERROR && errors.size() < MOST_ERRORS) {
        errors.emplace_back(line);
    }
}

void Driver::FailOnFaults() {
    if (!faults.empty()) {
        // The exchange empties the list, so a fault is thrown once and not again by the next
        // Step() or Close().
        throw PlaytestError(fmt::format("fault: {}", fmt::join(std::exchange(faults, {}), "; ")));
    }
}

} // namespace tools
