#include "benchmark/Measurement.h"

#include <chrono>
#include <fstream>

#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

#include "benchmark/Floor.h"
#include "benchmark/Scenario.h"
#include "engine/platform/Screen.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Time.h"
#include "playtest/Driver.h"

namespace tools {
namespace {

using namespace engine;
using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

constexpr double BYTES_PER_MB = 1024 * 1024;
constexpr int ROUNDS_FOR_STEPS = 5;
// Glyphs, pictures, meshes and pools go on filling for about as many rounds as this, as the rising level
// brings new numbers and effects to the screen, and the enemy made ready after each win, drawn at random,
// is now and then one not met before (in the first fight's rounds the last of them comes in the 24th);
// after that, only a leak grows.
constexpr int ROUNDS_TO_FILL_CACHES = 30;
// Longer than any warm-up takes, so that one that never ends fails instead of hanging.
constexpr size_t MOST_WARM_UP_FRAMES = 60 * Driver::FRAMES_PER_SECOND;
// The growth of the heap is read from the first and the last fifth of the rounds.
constexpr size_t PARTS_OF_ROUNDS = 5;
// A frame over this many medians is a hitch.
constexpr double SLOW_FRAME = 2;

double Percentile(std::vector<double> samples, size_t percent) {
    std::ranges::sort(samples);
    return samples.at(samples.size() * percent / 100);
}

// Counted by the kernel, so that loading the libraries is part of it.
double SecondsSinceProcessStart() {
    constexpr int START_TIME_FIELD = 22;
    std::ifstream status("/proc/self/stat");
    std::string field;
    for (int i = 0; i < START_TIME_FIELD; ++i) {
        status >> field;
    }
    double uptime = 0;
    std::ifstream("/proc/uptime") >> uptime;
    return uptime - std::stod(field) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) * 1024 / BYTES_PER_MB;
}

double AllocatedMegabytes() {
    const auto heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / BYTES_PER_MB;
}

class Measurement {
public:
    Measurement(const Scenario& scenario, const Floor& floor)
        : scenario(scenario), floor(floor), driver({.scene = scenario.scene}) {}

    void StartUp() {
        scenario.prepare(driver);
        DrawFrame();
        WaitUntilDrawn();
        // The driver skips through time that a player would have to sit out.
        Print("start_up", SecondsSinceProcessStart() + Time::Real(), "s");
    }

    // While a player takes in the first screen, the game makes ahead what its other screens and its fights
    // will show, a share in each frame. How long that takes, and its slowest frame, are figures of their own,
    // and what is measured after it is what the player meets when pressing something.
    void WarmUp() {
        std::vector<double> times;
        std::vector<DrawStats> stats;
        driver.ObserveFrames([&](Milliseconds step) {
            times.push_back((step + DrawFrame()).count());
            stats.push_back(driver.App().GetRenderer().Stats());
        });
        while (Renderer::IsWarmingUp()) {
            if (times.size() == MOST_WARM_UP_FRAMES) {
                throw PlaytestError("the warm-up never ends");
            }
            driver.Step();
        }
        driver.ObserveFrames(nullptr);
        if (times.empty()) {
            return;
        }
        Print("warm_up", static_cast<double>(times.size()) / Driver::FRAMES_PER_SECOND, "s");
        Print("warm_up_median", Percentile(times, 50), "ms");
        Print("warm_up_slowest", std::ranges::max(times), "ms");
        PrintSlowFrames(times, stats);
    }

    void Steps() {
        std::vector<double> times;
        driver.ObserveFrames([&](Milliseconds step) { times.push_back(step.count()); });
        for (int i = 0; i < ROUNDS_FOR_STEPS; ++i) {
            scenario.round(driver);
        }
        driver.ObserveFrames(nullptr);
        Print("step_median", Percentile(times, 50), "ms");
        Print("step_p99", Percentile(times, 99), "ms");
    }

    // Between two drawings of the floor, which the machine's other work slows as it slows these frames.
    void Frames() {
        // The steps above drew nothing, so what the start asked to be warmed still waits; a game that is
        // drawn throughout would have finished it in its first seconds.
        FinishWarmUp();
        const double floorBefore = floor.IsGiven() ? DrawFloor() : 0;
        std::vector<double> times;
        DrawStats most;
        int backdrops = 0;
        driver.ObserveFrames([&](Milliseconds step) {
            times.push_back((step + DrawFrame()).count());
            const DrawStats& stats = driver.App().GetRenderer().Stats();
            most.drawCalls = std::max(most.drawCalls, stats.drawCalls);
            most.triangles = std::max(most.triangles, stats.triangles);
            most.bufferSizings = std::max(most.bufferSizings, stats.bufferSizings);
            backdrops += stats.backdropsDrawn;
        });
        scenario.round(driver);
        driver.ObserveFrames(nullptr);
        const double median = Percentile(times, 50);
        Print("frame_median", median, "ms");
        if (floor.IsGiven()) {
            const double floorAfter = DrawFloor();
            Print("floor_before", floorBefore, "ms");
            Print("floor_after", floorAfter, "ms");
            Print("frame_ratio", median * 2 / (floorBefore + floorAfter), "floors");
        }
        Print("frame_p99", Percentile(times, 99), "ms");
        Print("frame_slowest", std::ranges::max(times), "ms");
        Print("draw_calls", most.drawCalls, "calls");
        Print("triangles", most.triangles, "triangles");
        Print("buffer_sizings", most.bufferSizings, "sizings");
        Print("backdrops_drawn", backdrops, "pictures");
    }

    void Sights() {
        for (const FirstSight& sight : scenario.sights) {
            std::vector<double> times;
            int mostPictures = 0;
            driver.ObserveFrames([&](Milliseconds step) {
                times.push_back((step + DrawFrame()).count());
                mostPictures = std::max(mostPictures, driver.App().GetRenderer().Stats().picturesMade);
            });
            sight.play(driver);
            driver.ObserveFrames(nullptr);
            Print("first_" + sight.name, std::ranges::max(times), "ms");
            // Beside an ordinary frame of the same sight, which a busy machine slows as well.
            Print("first_" + sight.name + "_median", Percentile(times, 50), "ms");
            Print("first_" + sight.name + "_pictures", mostPictures, "pictures");
        }
    }

    // Last, when the pools and caches have filled. The heap in use still swings a little from one round
    // to the next, with whatever the driver and the frame happen to hold, so a leak shows as a rise of the
    // lowest reading between the first rounds and the last ones.
    void Memory() {
        PlayRounds(ROUNDS_TO_FILL_CACHES);
        const std::vector<double> heap = PlayRounds(scenario.roundsForMemory);
        const auto window = static_cast<ptrdiff_t>(std::max<size_t>(heap.size() / PARTS_OF_ROUNDS, 1));
        const double first = *std::min_element(heap.begin(), heap.begin() + window);
        const double last = *std::min_element(heap.end() - window, heap.end());
        Print("memory_growth", last - first, "MB");
        Print("memory_peak", PeakMegabytes(), "MB");
    }

private:
    // Each warm-up frame that took over twice the median, with the branch that took longest in it.
    void PrintSlowFrames(const std::vector<double>& times, const std::vector<DrawStats>& stats) const {
        const double median = Percentile(times, 50);
        for (size_t i = 0; i < times.size(); ++i) {
            if (times[i] > SLOW_FRAME * median) {
                // A slow frame that warmed nothing up was slow for its drawing alone.
                const std::string cause = stats[i].slowestWarmUp.empty()
                                              ? "drawing"
                                              : fmt::format("{} {:.1f} ms", stats[i].slowestWarmUp,
                                                            stats[i].slowestWarmUpMilliseconds);
                Print("warm_up_slow_frame", times[i], "ms " + cause);
            }
        }
    }

    // The heap in use after each round.
    std::vector<double> PlayRounds(int count) {
        ForgetRecords();
        std::vector<double> heap;
        for (int i = 0; i < count; ++i) {
            scenario.round(driver);
            // A frame warms up only a little of what the round brought, which the frames of a game that is
            // drawn throughout would long have finished.
            FinishWarmUp();
            // The graphics driver lets go of what a frame used only in a later one, so the heap after the
            // round's first frames is up to 20 MB above the floor that one more frame, with nothing new to
            // make, comes back to. That floor is what a leak raises.
            DrawFrame();
            WaitUntilDrawn();
            ForgetRecords();
            heap.push_back(AllocatedMegabytes());
        }
        return heap;
    }

    void FinishWarmUp() {
        do {
            DrawFrame();
        } while (Renderer::IsWarmingUp());
    }

    // As the game's loop draws a frame that is late: the driver finishes it while the next one is batched,
    // which waits for it before it sends its own. A frame's time is then the time between two as they
    // come, and no sum of the parts.
    Milliseconds DrawFrame() {
        const auto start = Clock::now();
        driver.App().OpenWindow(Window::Kind::OFFSCREEN);
        driver.App().Draw();
        return Clock::now() - start;
    }

    void WaitUntilDrawn() { driver.App().OpenWindow(Window::Kind::OFFSCREEN).WaitUntilDrawn(); }

    // Alone, once the last frame is drawn.
    double DrawFloor() {
        WaitUntilDrawn();
        return floor.Draw(static_cast<int>(Screen::Width()));
    }

    // What the driver keeps is not the game's memory.
    void ForgetRecords() {
        driver.TakeCalls();
        driver.TakeErrors();
    }

    void Print(std::string_view figure, double value, std::string_view unit) const {
        fmt::print("{}.{} {} {}\n", scenario.name, figure, std::round(value * 10'000) / 10'000, unit);
    }

    const Scenario& scenario;
    const Floor& floor;
    Driver driver;
};

} // namespace

void Measure(const Scenario& scenario, const Floor& floor) {
    Measurement measurement(scenario, floor);
    measurement.StartUp();
    measurement.WarmUp();
    if (!scenario.sights.empty()) {
        measurement.Sights();
        return;
    }
    measurement.Steps();
    measurement.Frames();
    measurement.Memory();
}

} // namespace tools
