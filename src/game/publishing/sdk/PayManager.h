#pragma once

#include "game/publishing/sdk/AndroidBridge.h"

namespace game::Zq {

// The SDK's dialogs that lead out of the game: its own exit dialog, more games and the store.
class PayManager {
public:
    static bool IsSupportExit() { return AndroidBridge::CallFun<bool>("isSupportExit"); }
    static void OpenExitGame() { AndroidBridge::CallFun("openExitGame"); }
    static bool IsMoreGameBtn() { return AndroidBridge::CallFun<bool>("isMoreGameBtn"); }
    static void OpenMoreGame() { AndroidBridge::CallFun("openMoreGame"); }
    static void OpenMarket(const std::string& packageName) {
        AndroidBridge::CallFun("openMarket", {packageName});
    }
    static void OpenAppraise() { AndroidBridge::CallFun("openAppraise"); }

    // The SDK's dialog where it has one, else every canvas's node named ExitPanel.
    static void ShowExitPanel();
};

} // namespace game::Zq
