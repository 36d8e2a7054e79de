#include <functional>
#include <numbers>
#include <optional>
#include <random>

#include <gtest/gtest.h>

#include "engine/audio/BusLimiter.h"
#include "support/Hearing.h"

namespace engine {
namespace {

constexpr int RATE = 44100;

// Interleaved stereo of `seconds`, the same on both sides.
std::vector<float> Signal(float seconds, const std::function<float(int frame)>& wave) {
    const auto frames = static_cast<int>(seconds * RATE);
    std::vector<float> stereo(static_cast<size_t>(frames) * 2);
    for (int i = 0; i < frames; ++i) {
        stereo[i * 2] = stereo[i * 2 + 1] = wave(i);
    }
    return stereo;
}

float Tone(int frame, float hertz) {
    return static_cast<float>(std::sin(2 * std::numbers::pi * hertz * frame / RATE));
}

std::vector<float> Limited(std::vector<float> stereo, size_t stretch = 512) {
    BusLimiter limiter(RATE);
    for (size_t at = 0; at < stereo.size(); at += stretch * 2) {
        limiter.Process(std::span(stereo).subspan(at, std::min(stretch * 2, stereo.size() - at)));
    }
    return stereo;
}

// The gain that the limiter gave each frame, with the delay taken off; none where the frame was too quiet to
// tell.
std::vector<std::optional<float>> GainsOf(const std::vector<float>& in, const std::vector<float>& out) {
    const size_t latency = BusLimiter(RATE).Latency();
    std::vector<std::optional<float>> gains(in.size() / 2 - latency);
    for (size_t frame = 0; frame < gains.size(); ++frame) {
        if (std::abs(in[frame * 2]) > 0.05f) {
            gains[frame] = out[(frame + latency) * 2] / in[frame * 2];
        }
    }
    return gains;
}

TEST(BusLimiterTest, AMixUnderTheCeilingOnlyComesLater) {
    const std::vector<float> quiet =
        Signal(1, [](int i) { return 0.85f * Tone(i, 440) * (i % 3000 < 1500); });
    const std::vector<float> heard = Limited(quiet, 300);
    const size_t latency = BusLimiter(RATE).Latency() * 2;
    ASSERT_GT(latency, 0);
    for (size_t i = 0; i + latency < quiet.size(); ++i) {
        ASSERT_EQ(heard[i + latency], quiet[i]) << "at " << i;
    }
}

// Every kind of over: a lone sample, a blast that starts at full force, a held bass note, noise, and a peak
// on one side only. None gets through, and the gain glides.
TEST(BusLimiterTest, NothingPassesTheCeilingAndTheGainNeverJumps) {
    std::mt19937 random(7);
    std::uniform_real_distribution<float> noise(-2.5f, 2.5f);
    const std::pair<const char*, std::vector<float>> cases[] = {
        {"spike", Signal(0.5f, [](int i) { return i == 8000 ? 12.0f : 0.3f * Tone(i, 200); })},
        {"blast", Signal(1, [](int i) { return (i > 10000 ? 6.0f : 0.5f) * Tone(i, 90); })},
        {"bass", Signal(1, [](int i) { return 3 * Tone(i, 40); })},
        {"noise", Signal(0.5f, [&](int) { return noise(random); })},
        {"one side",
         [] {
             std::vector<float> stereo = Signal(0.5f, [](int i) { return 0.4f * Tone(i, 300); });
             stereo[9001] = -5;
             return stereo;
         }()},
    };
    for (const auto& [name, signal] : cases) {
        SCOPED_TRACE(name);
        const std::vector<float> heard = Limited(signal);
        EXPECT_LE(PeakOf(heard), BusLimiter::CEILING + 1e-6f);
        const std::vector<std::optional<float>> gains = GainsOf(signal, heard);
        for (size_t i = 1; i < gains.size(); ++i) {
            if (gains[i] && gains[i - 1]) {
                ASSERT_LT(std::abs(*gains[i] - *gains[i - 1]), 0.01f) << "a click at frame " << i;
            }
        }
    }
}

// A blow over the music turns the music down for a moment, and then it comes back whole.
TEST(BusLimiterTest, AfterABlowTheMixComesBackInAboutASecond) {
    const std::vector<float> mix = Signal(3, [](int i) {
        const float music = 0.3f * Tone(i, 220);
        return i > 22050 && i < 24000 ? music + 4 * Tone(i, 70) : music;
    });
    const std::vector<std::optional<float>> gains = GainsOf(mix, Limited(mix));
    // The nearest frame where the music can be told.
    const auto at = [&](float seconds) {
        auto frame = static_cast<size_t>(seconds * RATE);
        while (!gains.at(frame)) {
            ++frame;
        }
        return *gains[frame];
    };
    EXPECT_LT(at(0.56f), 0.3f);
    EXPECT_GT(at(1.3f), 0.85f);
    EXPECT_EQ(at(2.9f), 1) << "wholly";
}

} // namespace
} // namespace engine
