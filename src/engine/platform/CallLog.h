#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace engine {

// What the game did to the outside world, a line each: bridge calls and web requests. It records
// only while a test or tool listens, so check IsRecording before putting a line together.
class CallLog {
public:
    // A tool that never asks, such as a long playtest, keeps no more than these, the latest.
    static constexpr std::size_t MOST_LINES = 10000;

    static void StartRecording();
    static bool IsRecording();
    static void Record(std::string line);
    // The lines since this was last asked, or the last MOST_LINES of them.
    static std::vector<std::string> Take();
};

} // namespace engine
