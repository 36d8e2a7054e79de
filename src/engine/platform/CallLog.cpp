#include "engine/platform/CallLog.h"

#include <utility>

#include "engine/base/PerRun.h"

namespace engine {
namespace {

struct State {
    bool recording = false;
    std::vector<std::string> lines;
};

PerRun<State> state;

} // namespace

void CallLog::StartRecording() {
    state->recording = true;
}

bool CallLog::IsRecording() {
    return state->recording;
}

void CallLog::Record(std::string line) {
    if (state->recording) {
        state->lines.push_back(std::move(line));
    }
}

std::vector<std::string> CallLog::Take() {
    return std::exchange(state->lines, {});
}

} // namespace engine
