#include "game/publishing/statistics/MyGameTj.h"

#include "game/publishing/ads/AD.h"

namespace game::NX {

void MyGameTj::HomeShow() {
    if (!std::exchange(*homeshow, true)) {
        AD::OpenBanner();
        CustomEvent("app_home_show");
    }
}

void MyGameTj::VideoShow(const std::string& adPos) {
    if (!adPos.empty()) {
        CustomEvent("ad_video_ready", "ad_pos", adPos);
    }
}

void MyGameTj::Level(int levelCount, const std::vector<std::string>& keyValues) {
    CustomEvent("Level", "LevelCount", std::to_string(levelCount), keyValues);
}

void MyGameTj::self_InGame(int level, const std::vector<std::string>& keyValues) {
    CustomEvent("self_InGame", "level", std::to_string(level), keyValues);
}

} // namespace game::NX
