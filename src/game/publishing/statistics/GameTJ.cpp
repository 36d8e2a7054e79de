#include "game/publishing/statistics/GameTJ.h"

#include "engine/base/Strings.h"
#include "game/publishing/sdk/TjManager.h"
#include "game/publishing/sdk/ToolManager.h"

namespace game::NX {

using Zq::TjManager;

void GameTJ::CustomEvent(const std::string& eventId, const std::string& label) {
    Log::Info("=======> CustomEvent {} - {}", eventId, label);
    if (strings::IsBlank(label)) {
        TjManager::TJCustomEvent(eventId);
    } else {
        TjManager::TJCustomEvent(eventId, label);
    }
}

void GameTJ::CustomEvent(const std::string& eventId, const std::string& key, const std::string& val,
                         const std::vector<std::string>& keyValues) {
    NativeMap attributes{{key, val}};
    for (size_t i = 0; i + 1 < keyValues.size(); i += 2) {
        Zq::ToolManager::Put(attributes, keyValues[i], keyValues[i + 1]);
    }
    CustomEvent(eventId, attributes);
}

void GameTJ::CustomEvent(const std::string& eventId, const NativeMap& attributes) {
    if (attributes.empty()) {
        return;
    }
    std::vector<std::string> pairs;
    for (const auto& [key, value] : attributes) {
        pairs.push_back(fmt::format("{}:{}", key, value));
    }
    const bool isValid = std::ranges::none_of(attributes, strings::IsBlank, &NativeMap::value_type::first);
    Log::Info("=======> {}CustomEvent {} - {}", isValid ? "" : "[Invliad] ", eventId, fmt::join(pairs, ","));
    if (isValid) {
        TjManager::TJCustomEvent(eventId, attributes);
    }
}

void GameTJ::Level_Enter(const std::string& levelName) {
    currLevelName = levelName;
    Log::Info("=======> Level_Enter {}", levelName);
    TjManager::StartLevel(levelName);
}

void GameTJ::Level_Fail() {
    Log::Info("=======> Level_Fail {}", *currLevelName);
    TjManager::FailLevel(currLevelName, "");
}

void GameTJ::Level_Succ() {
    Log::Info("=======> Level_Succ {}", *currLevelName);
    TjManager::FinishLevel(currLevelName, "");
}

} // namespace game::NX
