#pragma once

#include <string>
#include <vector>

namespace engine {

// What the game did to the outside world, a line each: bridge calls and web requests. It records
// only while a test or tool listens, so check IsRecording before putting a line together.
class CallLog {
public:
    static void StartRecording();
    static bool IsRecording();
    static void Record(std::string line);
    // The lines since this was last asked.
    static std::vector<std::string> Take();
};

} // namespace engine
