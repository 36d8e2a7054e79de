/*
 * Gives the menu tests a common save and scripted steps through the shop. The constructor writes
 * the save's values, so a test that needs others sets them before its first wait or tap.
 */
#pragma once

#include "engine/platform/Preferences.h"
#include "game/core/save/PlayerPrefsController.h"
#include "support/GameTest.h"

namespace game {

// A save at level 4 with the early tutorials behind it.
class MenusTest : public GameTest {
protected:
    using Store = PlayerPrefsController;

    explicit MenusTest(desktop::Options options = {}) : GameTest(std::move(options)) {
        Play("set s_id008 int 4\nset s_id02t int 2\nset s_id02iap int 1");
    }

    void OpenShop() { Play("wait 1\ntap tabShop\nwait 1.2"); }
    void ScrollShopDown() { Play("press videoCombo\ndrag 0 450\nrelease\nwait 1"); }
    void WatchVideoOn(const std::string& target) { Play("tap " + target + "\nwait 3.3"); }

    // Coins first, then cores.
    static std::pair<int, int> Purse() { return {Store::golda, Store::cores}; }
};

} // namespace game
