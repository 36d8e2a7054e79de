#pragma once

#include <gmock/gmock.h>

#include "playtest/Driver.h"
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

    tools::Driver driver;
};

} // namespace game
