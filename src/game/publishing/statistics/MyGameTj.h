#pragma once

#include "game/publishing/statistics/GameTJ.h"

namespace game::NX {

// The statistics events that this game sends. `keyValues` holds further keys and values in turn.
class MyGameTj : public GameTJ {
public:
    static void LoadingShow() { CustomEvent("app_loading_show"); }
    // Only the first call of a run counts. It opens the banner too.
    static void HomeShow();
    static void VideoShow(const std::string& adPos);
    static void Level(int levelCount, const std::vector<std::string>& keyValues);
    static void self_InGame(int level, const std::vector<std::string>& keyValues);

private:
    static inline PerRun<bool> homeshow;
};

} // namespace game::NX
