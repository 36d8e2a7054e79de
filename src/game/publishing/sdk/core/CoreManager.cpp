#include "game/publishing/sdk/core/CoreManager.h"

#include "engine/base/Strings.h"
#include "game/publishing/sdk/Log.h"

namespace game::Zq {
namespace {

std::optional<UpdateInfo> ParseUpdateInfo(std::string_view json) {
    return json.empty() ? UpdateInfo{} : JsonFields::Parse<UpdateInfo>(json);
}

} // namespace

void CoreManager::InitGameConfig(int version, ResultHandler handler) {
    getGameConfigCallFun = std::move(handler);
    AndroidBridge::CallFun("initGameConfig", {version});
}

void CoreManager::AuthCertify(const std::string& name, const std::string& cardId, AuthHandler handler) {
    authCertifyCallBack = std::move(handler);
    AndroidBridge::CallFun("certification", {name, cardId});
}

void CoreManager::RequestPermission(const std::vector<std::string>& permissions, PermissionHandler handler) {
    std::string names;
    for (const std::string& permission : permissions) {
        names += permission + '#';
    }
    Extend::Log::Debug(fmt::format("CoreManager RequestPermission per = {}", names));
    requestPermissionCallBack = std::move(handler);
    AndroidBridge::CallFun("requestPermissions", {names});
}

void CoreManager::OpenQuestionnaire(const std::string& url, ResultHandler handler) {
    surveyCallback = std::move(handler);
    AndroidBridge::CallFun("openQuestionnaire", {url});
}

void CoreManager::GetAccountLevel(LevelHandler handler) {
    accountLevelCallBack = std::move(handler);
    AndroidBridge::CallFun("getAccountLevel");
}

UpdateInfo CoreManager::GetUpdateInfo() {
    const auto json = AndroidBridge::CallFun<std::string>("getUpdateInfo");
    Extend::Log::Debug(fmt::format("ApkUpdate coremanager info = {}", json));
    UpdateInfo info = ParseUpdateInfo(json).value_or(UpdateInfo{});
    Extend::Log::Debug(fmt::format("ApkUpdate UpdateInfo info = {}", JsonFields::ToString(info)));
    return info;
}

bool CoreManager::OnMessage(std::string_view name, std::string_view argument) {
    static constexpr Receiver RECEIVERS[] = {
        {"GetGameConfigCallBack", &CoreManager::GetGameConfigCallBack},
        {"DataCallBack", &CoreManager::DataCallBack},
        {"AuthCertifyCallBack", &CoreManager::AuthCertifyCallBack},
        {"RequestPermissionsCallBack", &CoreManager::RequestPermissionsCallBack},
        {"QuestionnaireCallBack", &CoreManager::QuestionnaireCallBack},
        {"AccountLevelCallBack", &CoreManager::AccountLevelCallBack},
        {"ApkUpdateCallBack", &CoreManager::ApkUpdateCallBack},
        {"GetSceneNameCallBack", &CoreManager::GetSceneNameCallBack},
    };
    if (name == "ReportUserDataCallBack") {
        ReportUserDataCallBack(argument);
        return true;
    }
    return Dispatch(RECEIVERS, name, argument);
}

void CoreManager::GetGameConfigCallBack(std::string_view result) {
    CallOnce(getGameConfigCallFun, result == "0");
}

void CoreManager::DataCallBack(std::string_view text) {
    CallOnce(dataCallFun, text);
}

void CoreManager::AuthCertifyCallBack(std::string_view payload) {
    const std::vector<std::string> parts = strings::Split(payload, "#", 3);
    const std::optional<int> code = strings::ToInteger(parts.front());
    const std::optional<int> age = strings::ToInteger(parts.back());
    if (parts.size() < 3 || !code || !age) {
        Log::Warning("CoreManager ignores a malformed AuthCertifyCallBack");
        return;
    }
    CallOnce(authCertifyCallBack, *code, payload, *age);
}

void CoreManager::RequestPermissionsCallBack(std::string_view json) {
    if (const std::optional<Permission> permission = JsonFields::Parse<Permission>(json)) {
        CallOnce(requestPermissionCallBack, permission->status == 0, *permission);
    } else {
        Log::Warning("CoreManager ignores a malformed RequestPermissionsCallBack");
    }
}

void CoreManager::QuestionnaireCallBack(std::string_view result) {
    CallOnce(surveyCallback, result == "true");
}

void CoreManager::AccountLevelCallBack(std::string_view level) {
    CallOnce(accountLevelCallBack, !level.empty(), level.empty() ? "-1" : level);
}

void CoreManager::ApkUpdateCallBack(std::string_view json) {
    if (const std::optional<UpdateInfo> info = ParseUpdateInfo(json)) {
        Call(apkUpdateCallback, *info);
    } else {
        Log::Warning("CoreManager ignores a malformed ApkUpdateCallBack");
    }
}

void CoreManager::GetSceneNameCallBack(std::string_view) {
    setSceneName(Scene::CurrentName());
    Extend::Log::Debug(fmt::format("scene name = {}", Scene::CurrentName()));
}

} // namespace game::Zq
