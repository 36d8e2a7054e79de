#include "game/publishing/sdk/core/CoreDevice.h"

#include "engine/base/Strings.h"
#include "game/publishing/sdk/ToolManager.h"

namespace game::Zq {
namespace {

std::string_view ElementText(std::string_view xml, std::string_view name) {
    const std::string opening = fmt::format("<{}>", name);
    const size_t start = xml.find(opening);
    const size_t end = xml.find(fmt::format("</{}>", name), start);
    if (end == std::string_view::npos) {
        return {};
    }
    return xml.substr(start + opening.size(), end - start - opening.size());
}

} // namespace

NativeMap CoreDevice::GetLaunchOption() {
    constexpr size_t SHORTEST_WITH_A_PAIR = 5;
    auto text = AndroidBridge::CallFun<std::string>("getLaunchOption");
    if (text.size() < SHORTEST_WITH_A_PAIR) {
        return {};
    }
    std::erase(text, '"');
    if (text.size() < 2) {
        return {};
    }
    NativeMap options;
    for (const std::string& pair : strings::Split(text.substr(1, text.size() - 2), ",")) {
        if (const std::vector<std::string> parts = strings::Split(pair, ":", 2); parts.size() == 2) {
            ToolManager::Put(options, parts[0], parts[1]);
        }
    }
    return options;
}

std::string CoreDevice::getGameConfigXmlByKey(std::string_view key) {
    const std::string xml = getAssetsFileData("GameConfig.xml");
    return std::string(ElementText(ElementText(xml, "root"), key));
}

} // namespace game::Zq
