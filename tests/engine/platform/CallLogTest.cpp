#include <gmock/gmock.h>

#include "engine/base/PerRun.h"
#include "engine/platform/CallLog.h"

namespace engine {
namespace {

// A playtest that never asks for its calls must not keep every one of them.
TEST(CallLog, KeepsTheLatestLinesThatNobodyAskedFor) {
    CallLog::StartRecording();
    const int extra = 500;
    for (int line = 0; line < static_cast<int>(CallLog::MOST_LINES) + extra; ++line) {
        CallLog::Record(std::to_string(line));
    }
    const std::vector<std::string> lines = CallLog::Take();
    ASSERT_EQ(lines.size(), CallLog::MOST_LINES);
    EXPECT_EQ(lines.front(), std::to_string(extra));
    EXPECT_EQ(lines.back(), std::to_string(CallLog::MOST_LINES + extra - 1));
    CallLog::Record("next");
    EXPECT_THAT(CallLog::Take(), testing::ElementsAre("next"));
    EndRun();
}

} // namespace
} // namespace engine
