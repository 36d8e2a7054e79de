/*
 * Holds the test mode flag, the video icon switch and a few helpers for testing. The icon switch
 * comes from the SDK: the first IsVideoIconShow starts a routine on GameCtrl that asks until a
 * value arrives or the retries run out, while callers get the last known answer, true at first.
 * Test mode can also be turned on by a listed project id.
 */
#include "game/publishing/GameTest.h"

#include "engine/platform/Device.h"
#include "engine/platform/Files.h"
#include "engine/platform/Preferences.h"
#include "game/publishing/GameCtrl.h"
#include "game/publishing/sdk/ToolManager.h"
#include "game/publishing/sdk/core/CoreDevice.h"

namespace game::NX {
namespace {

constexpr std::array<std::string_view, 4> TEST_PROJECT_IDS{"740261", "740262", "740263", "740264"};
constexpr int ICON_RETRIES = 5;
constexpr float ICON_RETRY_SECONDS = 3;

PerRun<bool> wasIconStatusRequested;
PerRun<bool> videoIconShow{true};

// False while the SDK has no value yet.
bool GetVideoIconStatus() {
    const std::string value = Zq::CoreDevice::GetCustomSwitch("vlogo");
    // Only "0" and "1" count as an answer; with anything else videoIconShow keeps its value.
    const bool isKnown = value == "0" || value == "1";
    if (isKnown) {
        videoIconShow = value == "1";
    }
    Log::Info("====get {}，===>{}", isKnown ? "succ" : "fail", value);
    return isKnown;
}

Routine RequestIconStatus() {
    // The value is read up to six times, once at the start and after each of five waits of 3
    // seconds, so it gives up after 15 seconds.
    for (int retries = 0; !GetVideoIconStatus() && retries < ICON_RETRIES; ++retries) {
        Log::Info("====get again ===>");
        co_await Seconds(ICON_RETRY_SECONDS);
    }
}

} // namespace

bool GameTest::isEnabled() {
    return enabled || Device::IsDevelopment();
}

void GameTest::CheckTestProjectId(std::string_view pid) {
    // A match turns test mode on, but another id does not turn it off.
    if (std::ranges::count(TEST_PROJECT_IDS, pid) > 0) {
        enabled = true;
    }
    Log::Info("Project id {}, test mode {}", pid, isEnabled());
}

bool GameTest::IsVideoIconShow() {
    if (!std::exchange(*wasIconStatusRequested, true)) {
        GameCtrl::Run(RequestIconStatus());
        Log::Info(" video Icon Show=====>{}", *videoIconShow);
    }
    return videoIconShow;
}

void GameTest::MySetActive(Node* go, bool vis) {
    if (!go) {
        Log::Info("==>go=null=>");
    } else if (go->IsActive() != vis) {
        go->SetActive(vis);
    }
}

void GameTest::ResetGameData() {
    Files::EmptyDataFolder();
    Preferences::DeleteAll();
    // Flushed before the exit, so that the deletion is written out while the program still runs.
    Preferences::Flush();
    Zq::ToolManager::ApplicationExit();
}

} // namespace game::NX
