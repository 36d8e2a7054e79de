#pragma once

#include "engine/platform/Preferences.h"
#include "engine/scene/Scene.h"
#include "game/publishing/sdk/AndroidBridge.h"
#include "support/GameTest.h"

namespace game {

// The game from some scene on, with ways to speak for the SDK and to hear what it is told.
class PublishingTest : public GameTest {
protected:
    static constexpr const char* SDK = Zq::AndroidBridge::BRIDGE_CLASS;

    // By default a scene with nothing of the game in it.
    explicit PublishingTest(std::string scene = "publishing/tools#testSphere")
        : GameTest({.screenSize = Vec2(486, 1080), .scene = std::move(scene)}) {}

    // The SDK takes that call and never answers.
    void Silence(const std::string& method) { driver.Bridge().DefineAnswer(SDK, method, {}); }

    void Receive(const std::string& object, const std::string& method, const std::string& payload) {
        driver.Bridge().Post(object, method, payload);
        driver.Step();
    }

    std::string log;

private:
    Log::Listener listener{[this](LogLevel, std::string_view line) { log += fmt::format("{}\n", line); }};
};

} // namespace game
