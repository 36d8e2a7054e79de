/*
 * Gathers the lines a log listener receives while the SDK log's forms are called one after
 * another, then compares text and order in one go.
 */
#include <gmock/gmock.h>

#include "game/publishing/sdk/Log.h"

namespace game::Zq::Extend {
namespace {

// Every form writes one plain line, whatever level it names.
TEST(SdkLogTest, EachFormWritesItsLine) {
    std::vector<std::string> lines;
    const engine::Log::Listener listener([&](LogLevel level, std::string_view line) {
        EXPECT_EQ(level, LogLevel::INFO) << line;
        lines.emplace_back(line);
    });
    // Without a value to insert, a text is not formatted and keeps its braces. For Debug a value
    // also changes the prefix: "Ads" alone gives "KVSDK: Ads opened {}", with the value 2 it gives
    // "DEBUG/KVSDK: Ads: opened 2".
    Log::Debug("plain {}");
    Log::Debug("Ads", "opened {}");
    Log::Debug("Ads", "opened {}", 2);
    Log::Info("Pay", "paid");
    Log::Info("Pay", "paid {} of {}", 1, "3");
    Log::Warning("Net", "slow");
    Log::Warning("Net", "slow by {} s", 1.5);
    Log::Error("Tj", "lost");
    Log::Error("Tj", "lost {}", "event");
    EXPECT_THAT(lines,
                testing::ElementsAre("KVSDK: plain {}", "KVSDK: Ads opened {}", "DEBUG/KVSDK: Ads: opened 2",
                                     "INFO/KVSDK: Pay: paid", "INFO/KVSDK: Pay: paid 1 of 3",
                                     "WARNING/KVSDK: Net: slow", "WARNING/KVSDK: Net: slow by 1.5 s",
                                     "ERROR/KVSDK: Tj: lost", "ERROR/KVSDK: Tj: lost event"));
    EXPECT_EQ(Log::GetFormatMessageWithTAG("Ads", Log::LogType::INFO, "{} of {}", 1, 2),
              "INFO/KVSDK: Ads: 1 of 2");
}

} // namespace
} // namespace game::Zq::Extend
