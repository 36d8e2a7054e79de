#pragma once

#include "game/publishing/sdk/MonoSingleton.h"
#include "game/publishing/sdk/core/AccountService.h"
#include "game/publishing/sdk/core/CoreDevice.h"
#include "game/publishing/sdk/core/CorePages.h"
#include "game/publishing/sdk/core/Permission.h"
#include "game/publishing/sdk/core/UpdateInfo.h"

namespace game::Zq {

// The game's half of the SDK's core service. What is answered at once is static. Each request below has room
// for one handler, which a second request replaces and the answer uses up.
class CoreManager : public Extend::MonoSingleton<CoreManager>,
                    public CoreDevice,
                    public CorePages,
                    public AccountService {
public:
    using ResultHandler = std::function<void(bool)>;
    using TextHandler = std::function<void(std::string_view)>;
    using AuthHandler = std::function<void(int code, std::string_view payload, int age)>;
    using PermissionHandler = std::function<void(bool granted, const Permission&)>;
    using LevelHandler = std::function<void(bool known, std::string_view level)>;
    using UpdateHandler = std::function<void(const UpdateInfo&)>;

    void InitGameConfig(int version, ResultHandler handler);
    void SetOnNewConfigFectched(ResultHandler handler) { getGameConfigCallFun = std::move(handler); }
    void GetServerTime(TextHandler handler) {
        dataCallFun = std::move(handler);
    } // Android has no call for it.
    void AuthCertify(const std::string& name, const std::string& cardId, AuthHandler handler);
    void RequestPermission(const std::vector<std::string>& permissions, PermissionHandler handler);
    void OpenQuestionnaire(const std::string& url, ResultHandler handler);
    void GetAccountLevel(LevelHandler handler);

    // This handler stays for every later notice.
    void SetApkUpdateInfoCallBack(UpdateHandler handler) { apkUpdateCallback = std::move(handler); }
    static UpdateInfo GetUpdateInfo();

    static int GetAuthSwith() { return AndroidBridge::CallFun<int>("authState"); }
    static void SetAuthForceClose(bool isForce) { AndroidBridge::CallFun("setAuthForceClose", {isForce}); }
    static bool IdentityCardVerification(const std::string& cardId) {
        return AndroidBridge::CallFun<bool>("identityCardVerification", {cardId});
    }
    static std::string GameHolidays() { return AndroidBridge::CallFun<std::string>("gameHolidays"); }
    static void wordFilterUpdate() { AndroidBridge::CallFun("wordFilterUpdate"); }
    static std::string wordFilter(const std::string& sentence) {
        return AndroidBridge::CallFun<std::string>("wordFilter", {sentence});
    }

private:
    bool OnMessage(std::string_view name, std::string_view argument) override;

    void GetGameConfigCallBack(std::string_view result);
    void DataCallBack(std::string_view text);
    void AuthCertifyCallBack(std::string_view payload);
    void RequestPermissionsCallBack(std::string_view json);
    void QuestionnaireCallBack(std::string_view result);
    void AccountLevelCallBack(std::string_view level);
    void ApkUpdateCallBack(std::string_view json);
    void GetSceneNameCallBack(std::string_view);

    ResultHandler getGameConfigCallFun;
    TextHandler dataCallFun;
    AuthHandler authCertifyCallBack;
    PermissionHandler requestPermissionCallBack;
    ResultHandler surveyCallback;
    LevelHandler accountLevelCallBack;
    UpdateHandler apkUpdateCallback;
};

} // namespace game::Zq
