#pragma once

#include <string_view>

#include <gmock/gmock.h>

#include "playtest/Driver.h"
#include "playtest/Fights.h"
#include "playtest/Script.h"

namespace game {

// The whole game on a temporary data folder. It boots with the first frame, so a test can prepare the
// save before that. A logged fault fails the test.
class GameTest : public testing::Test {
protected:
    explicit GameTest(desktop::Options options = {}) : driver(std::move(options)) {}

    void TearDown() override { driver.Close(); }

    // Runs playtest commands, one to a line, and returns what they printed.
    std::string Play(const std::string& script) { return tools::RunScript(driver, script); }

    // Of the bridge calls and sounds since this was last asked, those that contain `words`.
    std::vector<std::string> Calls(std::string_view words) {
        std::vector<std::string> calls = driver.TakeCalls();
        std::erase_if(calls,
                      [words](const std::string& call) { return call.find(words) == std::string::npos; });
        return calls;
    }
    int CountCalls(std::string_view words) { return static_cast<int>(Calls(words).size()); }

    void AwaitState(GameStateType state) {
        driver.WaitUntil([state] { return tools::CurrentState() == state; }, EnumName(state));
    }

    tools::Driver driver;
};

} // namespace game
