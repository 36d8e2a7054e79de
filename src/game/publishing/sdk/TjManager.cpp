#include "game/publishing/sdk/TjManager.h"

#include "game/publishing/sdk/Log.h"
#include "game/publishing/sdk/ToolManager.h"

namespace game::Zq {

void TjManager::SetTjLevelId(const std::string& levelId) {
    SetTjParameter(ToolManager::DictionaryToJson({{"level_id", levelId}}));
}

void TjManager::SetTjActivityProgress(std::string_view json) {
    SetTjParameter(fmt::format(R"({{"activities":{}}})", json));
}

void TjManager::SetTjArtifact(const NativeMap& attributes) {
    const std::string json = ToolManager::DictionaryToJson(attributes);
    if (!attributes.empty()) {
        Extend::Log::Debug("SetTjArtifact = {}", json);
    }
    AndroidBridge::CallFun("setTrackArtifact", {json});
}

void TjManager::SetCommonParameter(const NativeMap& attributes) {
    AndroidBridge::CallFun("setCommonParameter", {ToolManager::DictionaryToJson(attributes)});
}

} // namespace game::Zq
