/*
 * Collects lines in a queue while recording is on and hands them over in order, oldest first. Take
 * empties the queue but leaves recording on.
 */
#include "engine/platform/CallLog.h"

#include <deque>
#include <utility>

#include "engine/base/PerRun.h"

namespace engine {
namespace {

struct State {
    bool recording = false;
    std::deque<std::string> lines;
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
        // Lines arrive one at a time, so dropping a single old one restores the limit.
        if (state->lines.size() > MOST_LINES) {
            state->lines.pop_front();
        }
    }
}

std::vector<std::string> CallLog::Take() {
    const std::deque<std::string> lines = std::exchange(state->lines, {});
    return {std::make_move_iterator(lines.begin()), std::make_move_iterator(lines.end())};
}

} // namespace engine
