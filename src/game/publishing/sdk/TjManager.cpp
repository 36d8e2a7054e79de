/*
 * Turns tracking attributes into JSON text, for the SDK or, in the case of SetTjExtraData, for the
 * log alone.
 */
#include "game/publishing/sdk/TjManager.h"

#include "game/publishing/sdk/Log.h"
#include "game/publishing/sdk/ToolManager.h"

namespace game::Zq {
namespace {

// An empty map logs nothing, yet its JSON is still returned for the caller to send.
std::string LoggedJson(std::string_view operation, const NativeMap& attributes) {
    std::string json = ToolManager::DictionaryToJson(attributes);
    if (!attributes.empty()) {
        Extend::Log::Debug(fmt::format("{} = {}", operation, json));
    }
    return json;
}

} // namespace

void TjManager::SetTjLevelId(const std::string& levelId) {
    SetTjParameter(ToolManager::DictionaryToJson({{"level_id", levelId}}));
}

void TjManager::SetTjActivityProgress(std::string_view json) {
    // The text goes in unquoted, so it must itself be valid JSON: [1] becomes {"activities":[1]}.
    // The doubled braces print as single ones.
    SetTjParameter(fmt::format(R"({{"activities":{}}})", json));
}

void TjManager::SetTjArtifact(const NativeMap& attributes) {
    AndroidBridge::CallFun("setTrackArtifact", {LoggedJson("SetTjArtifact", attributes)});
}

// Android has no call for it.
void TjManager::SetTjExtraData(const NativeMap& attributes) {
    LoggedJson("SetTjExtraData", attributes);
}

void TjManager::SetCommonParameter(const NativeMap& attributes) {
    AndroidBridge::CallFun("setCommonParameter", {ToolManager::DictionaryToJson(attributes)});
}

} // namespace game::Zq
